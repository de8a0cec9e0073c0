#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/os/os.h"
#include "game/state/locale.h"
#include "game/state/race_mode.h"
#include "game/state/save_store.h"
#include "game/state/season.h"
#include "game/ui/menus/close_request_guard.h"
#include "game/ui/menus/code_field.h"

namespace eng {
class CanvasLayer;
class Sprite2D;
namespace ui {
class Button;
class Control;
class Label;
class TextureRect;
}  // namespace ui
}  // namespace eng

namespace game {

class MenuMusic;

class CheatCodeDetector;
class LinkButton;
class ModeMenuPanel;
class OptionsMenuPanel;
class QuitDialogPanel;
class SnowFlakes;

// The title's nine shared fonts, in the order of the language table.
inline constexpr std::array<const char*, 9> kTitleFonts{
    "UI/Font_Title_title",        "UI/Font_Title_playbutton",   "UI/Font_Title_volume",
    "UI/Font_Title_player1label", "UI/Font_Title_player2label", "UI/Font_Title_secretcode",
    "UI/Font_Title_modeselect",   "UI/Font_Title_difficulty",   "UI/Font_easter_edition"};

// --- rules of the start-up and the main screen ------------------------------------------------

// The season a date falls in: 15 March to 30 April Easter, October Halloween, December
// Christmas, otherwise none.
Season season_from_date(const eng::Date& date);
// The language for a system language code on the first start: de, fr, ja and ru have their own,
// everything else is English (the two-letter code in either case).
Locale locale_from_language(std::string_view code);
// Whether a season's look drops the mode to time attack: every hunt but the season's own.
bool mode_dropped_in_season(Season seasonEvent, RaceMode race_mode);
// The background pool index range of a season (first, last).
std::pair<int, int> background_range(Season seasonEvent);
// Translation key of the season row's value.
const char* season_text_key(Season seasonEvent);

// The music volume after one arrow press: the shown value in tenths, the stored level and the
// level the music bus takes (silence at 0).
struct VolumeStep {
  double ui;
  double db;
  double bus_db;
  bool changed;
};
// `db` is the stored level before the press: most steps move it by 2 dB from there.
VolumeStep volume_step(double ui, double db, bool right);
// " 50" for 0.5: a blank, then the value times 100.
std::string volume_text(double ui);

// The title screen: start-up with the save file, window mode, season and language; the main
// screen with its volume, window and code controls and link buttons; the mode menu, the options
// menu and the quit dialog as panels over it.
class Title : public eng::Node {
 public:
  Title();
  ~Title() override;

  // --- fields, fresh at each title start ----------------------------------------------------
  int noVibrationAtStart = 0;
  std::vector<std::string> backgroundpool;

  // --- main screen --------------------------------------------------------------------------
  eng::CanvasLayer* layer = nullptr;
  eng::ui::TextureRect* Background = nullptr;
  eng::ui::TextureRect* Noise = nullptr;
  SnowFlakes* Snow = nullptr;
  eng::ui::Control* SwingersTint = nullptr;
  eng::ui::Label* titleLabel = nullptr;
  eng::ui::Label* Halloween_Edition = nullptr;
  eng::ui::Label* Xmas_Edition = nullptr;
  eng::ui::Label* Easter_Edition = nullptr;
  eng::ui::Label* SwingersClub = nullptr;
  eng::ui::Button* Play = nullptr;
  eng::ui::Button* Play2 = nullptr;
  eng::ui::Button* Options = nullptr;
  eng::ui::Button* Quit = nullptr;
  std::array<LinkButton*, 5> links{};
  eng::ui::Label* VolumeLabel = nullptr;
  eng::ui::Label* VolumeNumber = nullptr;
  eng::ui::Button* volume_arrow_left = nullptr;
  eng::ui::Button* volume_arrow_right = nullptr;
  eng::ui::Button* FullscreenButton = nullptr;
  eng::ui::Label* FullscreenLabel = nullptr;
  CodeField code;
  eng::ui::Label* Player1Label = nullptr;
  eng::ui::Label* Player2Label = nullptr;
  eng::ui::Label* W = nullptr;     // player 2's up key prompt
  eng::ui::Label* A = nullptr;     // player 2's left key prompt
  std::string W_prompt, A_prompt;  // the prompt pictures they stand for
  eng::Sprite2D* Player_move = nullptr;
  eng::Sprite2D* Player_move2 = nullptr;
  eng::Sprite2D* DeskChair = nullptr;
  MenuMusic* music = nullptr;
  CheatCodeDetector* detector = nullptr;

  // --- the panels over it -------------------------------------------------------------------
  ModeMenuPanel* ModeMenu = nullptr;
  OptionsMenuPanel* OptionsMenu = nullptr;
  QuitDialogPanel* QuitDialog = nullptr;

  // The panel animations' names as last played ("open", "closeQuit" …).
  std::string OptionsAnim_last;

  // --- start-up, season and language ---------------------------------------------------------
  void _ready() override;
  void _process(double delta) override;
  void _input(const eng::InputEvent& event) override;
  void _os_request(eng::OsRequest request) override;
  void check_date();
  void season_select();
  void translation();
  void remapInputs(Locale language);
  void _on_CheatCodeDetector_cheat_detected(const std::string& code);
  void _on_SecretCode_toggled(bool pressed);
  void _on_SecretTextfield_text_entered(const std::string& text);
  void _on_Instagram_pressed();
  void _on_Itchio_pressed();
  void _on_TikTok_pressed();
  void _on_Twitter_pressed();
  void _on_Youtube_pressed();
  // What the last start-up did with the save files.
  std::optional<TitleLoad> last_load;

  // --- main screen controls and the panels' answers --------------------------------------------
  void lock_main_screen();
  void unlock_main_screen();
  void _on_Play_pressed();
  void _on_Play2_pressed();
  void _on_Options_pressed();
  void _on_Quit_pressed();
  void _on_Back_pressed();
  void _on_ModeMenu_confirmed();
  void _on_ModeMenu_cancelled();
  void _on_OptionsMenu_closed();
  void _on_QuitDialog_cancelled();
  void _on_volume_arrow_left_pressed();
  void _on_volume_arrow_right_pressed();
  void _on_FullscreenButton_toggled(bool pressed);
  void toggle_fullscreen();
  void show_volume();
  void apply_big_chair_look();

 private:
  void build_main_screen();
  void volume_press();
  void animate_walkers(double delta);

  CloseRequestGuard close_guard_;
  double walk_time_ = 0.0;
};

std::unique_ptr<Title> make_Title();

}  // namespace game
