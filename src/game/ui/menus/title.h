#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/os/os.h"
#include "game/state/save_store.h"
#include "game/ui/menus/menu_scenes.h"

namespace eng {
class CanvasLayer;
class Sprite2D;
class Timer;
namespace ui {
class Button;
class Control;
class Label;
class LineEdit;
class Panel;
class TextureRect;
}  // namespace ui
}  // namespace eng

namespace game {

class CheatCodeDetector;
class Link_button;
class Snow_flakes;

// The title's nine shared fonts, in the order of the language table.
inline constexpr std::array<const char*, 9> kTitleFonts{
    "UI/Font_Title_title",        "UI/Font_Title_playbutton",   "UI/Font_Title_volume",
    "UI/Font_Title_player1label", "UI/Font_Title_player2label", "UI/Font_Title_secretcode",
    "UI/Font_Title_modeselect",   "UI/Font_Title_difficulty",   "UI/Font_easter_edition"};

// --- rules of the start-up (title.cpp) ---------------------------------------------------------

// The season a date falls in: 15 March to 30 April Easter (3), October Halloween (1), December
// Christmas (2), otherwise none (0).
int season_from_date(const eng::Date& date);
// `Locale` for a system language code on the first start: de 1, fr 2, ja 3, ru 4, else 0 (the
// two-letter code in either case).
int locale_from_language(std::string_view code);
// The race modes that a season's look drops to time attack.
const std::vector<int>& modes_dropped_in_season(int seasonEvent);
// The background pool index range of a season (first, last).
std::pair<int, int> background_range(int seasonEvent);
// Translation key of the season row's value.
const char* season_text_key(int seasonEvent);

// The title screen: start-up with the save file, window mode, season and language; the main
// screen with its volume, window and code controls and link buttons; the mode menu, the options
// menu and the quit dialog as panels over it.
class Title : public eng::Node {
 public:
  Title();
  ~Title() override;

  // --- fields, fresh at each title start ----------------------------------------------------
  bool _multiplayer = false;
  int noVibrationAtStart = 0;
  std::string playerNameSave1;
  std::string playerNameSave2;
  std::vector<std::string> backgroundpool;

  // --- main screen --------------------------------------------------------------------------
  eng::CanvasLayer* layer = nullptr;
  eng::ui::TextureRect* Background = nullptr;
  eng::ui::TextureRect* Noise = nullptr;
  Snow_flakes* Snow = nullptr;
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
  std::array<Link_button*, 5> links{};
  eng::ui::Label* VolumeLabel = nullptr;
  eng::ui::Label* VolumeNumber = nullptr;
  eng::ui::Button* volume_arrow_left = nullptr;
  eng::ui::Button* volume_arrow_right = nullptr;
  eng::ui::Button* FullscreenButton = nullptr;
  eng::ui::Label* FullscreenLabel = nullptr;
  Code_field code;
  eng::ui::Label* Player1Label = nullptr;
  eng::ui::Label* Player2Label = nullptr;
  eng::ui::Label* W = nullptr;     // player 2's up key prompt
  eng::ui::Label* A = nullptr;     // player 2's left key prompt
  std::string W_prompt, A_prompt;  // the prompt pictures they stand for
  eng::Sprite2D* Player_move = nullptr;
  eng::Sprite2D* Player_move2 = nullptr;
  eng::Sprite2D* DeskChair = nullptr;
  Menu_music* music = nullptr;
  CheatCodeDetector* detector = nullptr;

  // --- mode menu (mode_menu.cpp) --------------------------------------------------------------
  eng::ui::Panel* ModeMenu = nullptr;
  eng::ui::Label* GameModeLabel = nullptr;
  eng::ui::Label* GameModeSelection = nullptr;
  eng::ui::Button* mode_arrow_left = nullptr;
  eng::ui::Button* mode_arrow_right = nullptr;
  eng::ui::Button* AIButton = nullptr;
  eng::ui::Label* AIOpponents = nullptr;
  eng::ui::TextureRect* CheckboxActive = nullptr;
  eng::ui::Label* AIDiff_label = nullptr;
  eng::ui::Label* AIDifficulty = nullptr;
  eng::ui::Button* AIdiff_arrow_left = nullptr;
  eng::ui::Button* AIdiff_arrow_right = nullptr;
  eng::ui::Label* PlayerName1 = nullptr;
  eng::ui::Label* PlayerName2 = nullptr;
  eng::ui::LineEdit* NameField1 = nullptr;
  eng::ui::LineEdit* NameField2 = nullptr;
  eng::ui::TextureRect* NameCheck1 = nullptr;
  eng::ui::TextureRect* NameCheck2 = nullptr;
  eng::Timer* NameTimer1 = nullptr;
  eng::Timer* NameTimer2 = nullptr;
  eng::ui::Button* OKButton = nullptr;
  eng::ui::Button* CancelButton = nullptr;
  eng::ui::Panel* QuitDialog = nullptr;
  eng::ui::Label* QuitText = nullptr;
  eng::ui::Button* YESButton_quit = nullptr;
  eng::ui::Button* NOButton_quit = nullptr;

  // --- options menu (options_menu.cpp) --------------------------------------------------------
  eng::ui::Panel* OptionsMenu = nullptr;
  struct Row {
    eng::ui::Label* label = nullptr;
    eng::ui::Label* value = nullptr;
    eng::ui::Button* left = nullptr;
    eng::ui::Button* right = nullptr;
  };
  Row Touch, Vibrations, Glow, Season, Language, BigChair;
  eng::ui::Button* OKButton_options = nullptr;

  // The panel animations' names as last played ("open", "closeQuit" …).
  std::string OptionsAnim_last;

  // --- start-up and season (title.cpp) --------------------------------------------------------
  void _ready() override;
  void _process(double delta) override;
  void _input(const eng::InputEvent& event) override;
  void _os_request(eng::OsRequest request) override;
  void check_date();
  void season_select();
  void translation();
  void remapInputs(int language);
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

  // --- mode menu ------------------------------------------------------------------------------
  void mode_select();
  void difficulty_select();
  void lock_main_screen();
  void unlock_main_screen();
  void _on_Play_pressed();
  void _on_Play2_pressed();
  void _on_mode_arrow_left_pressed();
  void _on_mode_arrow_right_pressed();
  void _on_AIButton_toggled(bool on);
  void _on_AIdiff_arrow_left_pressed();
  void _on_AIdiff_arrow_right_pressed();
  void _on_NameField1_text_changed(const std::string& text);
  void _on_NameField1_text_entered(const std::string& text);
  void _on_NameField2_text_changed(const std::string& text);
  void _on_NameField2_text_entered(const std::string& text);
  void _on_NameTimer1_timeout();
  void _on_NameTimer2_timeout();
  void _on_OKButton_pressed();
  void _on_CancelButton_pressed();
  void _on_Quit_pressed();
  void _on_YESButton_quit_pressed();
  void _on_NOButton_quit_pressed();
  void _on_Back_pressed();

  // --- options menu ---------------------------------------------------------------------------
  void _on_Options_pressed();
  void _on_OKButton_options_pressed();
  void _on_volume_arrow_left_pressed();
  void _on_volume_arrow_right_pressed();
  void _on_Touch_arrow_left_pressed();
  void _on_Touch_arrow_right_pressed();
  void _on_Vibrations_arrow_left_pressed();
  void _on_Vibrations_arrow_right_pressed();
  void _on_Glow_arrow_left_pressed();
  void _on_Glow_arrow_right_pressed();
  void _on_Season_arrow_left_pressed();
  void _on_Season_arrow_right_pressed();
  void _on_Language_arrow_left_pressed();
  void _on_Language_arrow_right_pressed();
  void _on_BigChair_arrow_left_pressed();
  void _on_BigChair_arrow_right_pressed();
  void _on_FullscreenButton_toggled(bool pressed);
  void toggle_fullscreen();
  void show_volume();
  void apply_big_chair_look();
  void show_switch_rows();

 private:
  void build_main_screen();
  void build_mode_menu();
  void build_options_menu();
  void volume_press();
  void difficulty_row_look(bool on);
  void animate_walkers(double delta);
  void take_name(int player, const std::string& text);

  Close_request_guard close_guard_;
  double walk_time_ = 0.0;
};

std::unique_ptr<Title> make_Title();

}  // namespace game
