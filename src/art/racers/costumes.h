#pragma once

#include "art/racers/look.h"

// Halloween costumes: each rewrites a character's everyday look into the costume.
namespace art::racers {

void vampire(Look& l);
void witch(Look& l);
void pumpkin(Look& l);
void ghost_sheet(Look& l);
void devil(Look& l);
void monster(Look& l);
void mummy(Look& l);
void cat(Look& l);
void skeleton(Look& l);
void zombie(Look& l);
void jungle(Look& l);
void invisible(Look& l);

}  // namespace art::racers
