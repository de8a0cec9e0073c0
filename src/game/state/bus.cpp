/*
 * Creates the message groups and binds the public references to them, so that users of the bus
 * reach a group without owning it. The group headers are included here because making and deleting
 * the groups needs their full definitions.
 */
#include "game/state/bus.h"

#include "game/state/bus/direction.h"
#include "game/state/bus/energy.h"
#include "game/state/bus/haptics.h"
#include "game/state/bus/pausing.h"
#include "game/state/bus/pickups.h"
#include "game/state/bus/props.h"
#include "game/state/bus/race.h"
#include "game/state/bus/racers.h"
#include "game/state/bus/seating.h"
#include "game/state/bus/selection.h"
#include "game/state/bus/surfaces.h"

namespace game {

Bus::Bus()
    : seating_(std::make_unique<SeatingMessages>()),
      surfaces_(std::make_unique<SurfaceMessages>()),
      props_(std::make_unique<PropMessages>()),
      racers_(std::make_unique<RacerMessages>()),
      energy_(std::make_unique<EnergyMessages>()),
      race_(std::make_unique<RaceMessages>()),
      direction_(std::make_unique<DirectionMessages>()),
      pickups_(std::make_unique<PickupMessages>()),
      selection_(std::make_unique<SelectionMessages>()),
      pausing_(std::make_unique<PauseMessages>()),
      haptics_(std::make_unique<HapticMessages>()),
      seating(*seating_),
      surfaces(*surfaces_),
      props(*props_),
      racers(*racers_),
      energy(*energy_),
      race(*race_),
      direction(*direction_),
      pickups(*pickups_),
      selection(*selection_),
      pausing(*pausing_),
      haptics(*haptics_) {}

// Defaulted here and not in the header, where the groups are only forward declared and unique_ptr
// could not delete them.
Bus::~Bus() = default;

}  // namespace game
