#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/node.h"
#include "engine/render/sprite2d.h"
#include "game/player/character_sheets.h"
#include "game/state/save_keys.h"
#include "game/ui/menus/close_request_guard.h"
#include "game/ui/menus/code_field.h"

namespace eng {
class CanvasLayer;
class PointLight2D;
class Timer;
namespace ui {
class Button;
class ColorRect;
class Control;
class Label;
class TextureRect;
}  // namespace ui
}  // namespace eng

namespace game {

class MenuMusic;

class CheatCodeDetector;

// --- rules -------------------------------------------------------------------------------------

// The id a cursor lands on after a step of -1, +1, -6 or +6: below 1 it becomes 18, above 18 it
// becomes 1, with no wrap inside a row or column.
int cursor_step(int id, int step);
// The page (1 or 2) that holds an id.
inline int page_of(int id) {
  return id <= 12 ? 1 : 2;
}
// Top-left of the cursor frame on an id's cell.
eng::Vec2 cell_of(int id);
// Whether an id is one of the five secret characters, and its flag in the save file.
bool is_secret_character(int id);
std::optional<SaveKey> secret_flag(int id);
// The character a grid button (1 to 12) stands for on a page; 0 when it stands for none.
int grid_button_character(int button, int page);
// The ten codes of the secret characters: the id and the player (1 or 2) each unlocks.
struct CharacterCode {
  const char* code;
  int id;
  int player;
};
const CharacterCode* find_character_code(std::string_view code);

// An animated preview of a character: one sheet per season animation, stepping through the
// walk-towards-the-camera frames.
class CharPreview : public eng::Sprite2D {
 public:
  using eng::Sprite2D::Sprite2D;
  std::map<std::string, std::string, std::less<>> animations;  // name → sheet
  std::string animation;
  int character = 0;
  void play(const std::string& name);
  void _process(double delta) override;

 private:
  double time_ = 0.0;
};

// The character select screen: one or two players pick from eighteen characters on two pages;
// GO leads on to the track select screen.
class Char_select : public eng::Node {
 public:
  Char_select();
  ~Char_select() override;

  // --- screen state ---------------------------------------------------------------------------
  int currentCharNo = 1;
  int currentCharNo2 = 2;
  bool char1_selected = false;
  bool char2_selected = false;
  int page = 1;
  CharPreview* currentChar = nullptr;
  eng::ui::Label* currentLabel = nullptr;
  CharPreview* currentChar2 = nullptr;
  eng::ui::Label* currentLabel2 = nullptr;

  // --- nodes -----------------------------------------------------------------------------------
  eng::CanvasLayer* layer = nullptr;
  std::array<CharPreview*, kRosterSize> preview1{};  // CharNAnimated
  std::array<CharPreview*, kRosterSize> preview2{};  // CharNAnimated2
  std::array<eng::ui::Label*, kRosterSize> label1{}, label2{};
  std::array<eng::ui::Label*, kRosterSize> labelHalloween1{}, labelHalloween2{};
  // The label that stands for each id and player this visit (the season decides).
  std::array<eng::ui::Label*, kRosterSize> idLabel1{}, idLabel2{};
  std::array<eng::ui::TextureRect*, kRosterSize> portraits{};
  eng::ui::TextureRect* CharSelectFrame = nullptr;
  eng::ui::TextureRect* CharSelectFrame2 = nullptr;
  eng::PointLight2D* FrameLight = nullptr;
  eng::PointLight2D* FrameLight2 = nullptr;
  eng::ui::Control* Page1 = nullptr;
  eng::ui::Control* Page2 = nullptr;
  std::array<eng::ui::Button*, 12> ButtonChar{};
  eng::ui::Button* P1Select = nullptr;
  eng::ui::Label* P1_Label = nullptr;
  eng::ui::Label* P2_Label = nullptr;
  eng::ui::TextureRect* P2Select = nullptr;
  eng::ui::Button* GO = nullptr;
  eng::ui::Button* Title = nullptr;
  eng::ui::Button* arrow_page_up = nullptr;
  eng::ui::Button* arrow_page_down = nullptr;
  eng::ui::Label* Page_label = nullptr;
  eng::ui::Label* Player1Label = nullptr;
  eng::ui::Label* Player2Label = nullptr;
  eng::ui::Control* Border = nullptr;
  eng::ui::Label* PlayerLabelBorder = nullptr;
  eng::Sprite2D* DeskChair = nullptr;
  eng::Timer* FalseTimer = nullptr;
  CodeField code;
  CheatCodeDetector* detector = nullptr;
  std::array<eng::ui::TextureRect*, 5> Char_Floor{};
  std::array<eng::ui::TextureRect*, 5> Wall{};
  eng::ui::TextureRect* couch_red = nullptr;
  eng::ui::TextureRect* CouchBlue = nullptr;
  eng::ui::TextureRect* CouchPink = nullptr;
  eng::ui::TextureRect* CouchYellow = nullptr;
  eng::ui::TextureRect* CanvasLayer_Noise = nullptr;
  eng::ui::Control* Halloween = nullptr;
  eng::PointLight2D* Player1Light = nullptr;
  eng::PointLight2D* Player2Light = nullptr;
  eng::ui::Control* Xmas = nullptr;
  eng::ui::Control* Easter = nullptr;
  eng::ui::Control* Portrait_Background = nullptr;
  eng::Node* Snow = nullptr;
  eng::ui::ColorRect* SecretTint = nullptr;
  MenuMusic* music = nullptr;
  // The backdrop now visible.
  eng::ui::TextureRect* shownFloor = nullptr;
  eng::ui::TextureRect* shownWall = nullptr;
  eng::ui::TextureRect* shownCouch = nullptr;

  // --- behaviour -------------------------------------------------------------------------------
  void _ready() override;
  void _process(double delta) override;
  void _input(const eng::InputEvent& event) override;
  void _os_request(eng::OsRequest request) override;

  bool is_locked(int id) const;
  bool two_players() const;
  void set_page_for(int id);
  void show_preview(int player, int id);
  void big_chair_scale();
  void backdrop(int track);
  void update_go();

  void _on_ButtonChar_pressed(int button);
  void _on_ButtonChar_mouse_entered(int button);
  void _on_ButtonChar_mouse_exited(int button);
  void _on_ButtonChar_focus_entered(int button);
  void _on_P1Select_toggled(bool pressed);
  void _on_FalseTimer_timeout();
  void _on_GO_pressed();
  void _on_Title_pressed();
  void _on_arrow_page_up_pressed();
  void _on_arrow_page_down_pressed();
  void _on_SecretCode_toggled(bool pressed);
  void _on_SecretTextfield_text_entered(const std::string& text);
  void _on_CheatCodeDetector_cheat_detected(const std::string& code);

 private:
  // Each player's name by its heading, and the mark that stays on a confirmed pick.
  void show_names();
  void update_marks();
  eng::ui::Control* grid_panel_ = nullptr;
  std::array<eng::ui::Control*, 2> confirmed_marks_{};
  std::array<eng::ui::Label*, 2> name_tags_{};
  void build();
  void move_cursor(int player, int step);
  void confirm_player1();
  void confirm_player2();
  void release_player2();
  void set_secret_looks();
  void unlock(int id, int player);
  CharPreview*& preview_of(int player, int id) {
    return (player == 1 ? preview1 : preview2)[size_t(id - 1)];
  }
  eng::ui::Label* label_of(int player, int id) const {
    return (player == 1 ? idLabel1 : idLabel2)[size_t(id - 1)];
  }

  CloseRequestGuard close_guard_;
  CharPreview* hovered_ = nullptr;
  eng::ui::Label* hovered_label_ = nullptr;
};

std::unique_ptr<Char_select> make_Char_select();

}  // namespace game
