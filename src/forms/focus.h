#pragma once
// Focus, key and click events as the designs name them, each handler run through
// formy::Bezpiecznie (forms/handlers.h):
//
//     formy::PrzyWejsciu(CheckBox1, [this] { ... });      // OnEnter
//     formy::PrzyWyjsciu(Edit1, [this] { Edit1Exit(); }); // OnExit
//     formy::PrzyEnter(Edit1, [this] { BitBtn2->setFocus(); });  // OnKeyDown, key 13
//     formy::PrzyKlawiszu(Edit1, Qt::Key_Down, [this] { Edit2->setFocus(); });  // OnKeyDown, one key
//     formy::PoPuszczeniuMyszy(CheckBox1, [this] { CheckBox1MouseUp(); });   // OnMouseUp
//     formy::PoPuszczeniuKlawisza(RadioButton1, [this] { RadioButton1KeyUp(); });  // OnKeyUp
//     formy::PoWyborze(RadioButton1, [this] { RadioButton1MouseUp(); });  // OnMouseUp, keys too
//     formy::EnterJakTab(Edit2);                          // Enter moves on like Tab
//     formy::PrzyZmianieListy(ComboBox1, [this] { ComboBox1Change(); });  // OnChange
//     formy::PrzyKliknieciu(Label2, [this] { Start(); }); // a label's OnClick
//     formy::CzerwonyPrzyFokusie(CheckBox1, 5836043);     // red while focused, else that colour
//     {KV(BitBtn2), "ANULUJ", formy::FokusIZamknij(Edit1)}  // a close button's action
//
// Entering and leaving count only moves of the focus inside the window: the window losing or
// gaining activation (a message box, another program) and pop-up menus do not count, as a
// design's OnEnter/OnExit do not fire for them.
#include <cstdint>
#include <functional>

#include "forms/colours.h"

class QAbstractButton;
class QComboBox;
class QWidget;

namespace formy {

void PrzyWejsciu(QWidget* kontrolka, std::function<void()> obsluga);
void PrzyWyjsciu(QWidget* kontrolka, std::function<void()> obsluga);
// Enter or Return pressed in the control (the key is consumed).
void PrzyEnter(QWidget* kontrolka, std::function<void()> obsluga);
void EnterJakTab(QWidget* kontrolka);
// The key pressed in the control (the key is consumed).
void PrzyKlawiszu(QWidget* kontrolka, int klawisz, std::function<void()> obsluga);
// A mouse button released over the control (or after pressing it there), run after the control
// has handled the release: a check box has changed its state by then. Keys do not count.
void PoPuszczeniuMyszy(QWidget* kontrolka, std::function<void()> obsluga);
// A choice of a radio button or check box, by the mouse or by the keyboard: the handler of a
// mouse release (as PoPuszczeniuMyszy) that also runs when a key makes the same choice (Space,
// the arrows of a radio group), after the control has changed its state. A handler that only a
// mouse release ran left a choice made with the keyboard half done (the fields it enables still
// disabled).
void PoWyborze(QAbstractButton* kontrolka, std::function<void()> obsluga);
// A key released in the control (an auto-repeated release does not count), run after the control
// has handled it: arrows have moved the choice of radio buttons by then.
void PoPuszczeniuKlawisza(QWidget* kontrolka, std::function<void()> obsluga);
// The list's chosen item or typed text changed by the person (not by the program's setters).
void PrzyZmianieListy(QComboBox* lista, std::function<void()> obsluga);
// A left click released on the control: over it, as a design's OnClick; a press let go
// elsewhere clicks nothing.
void PrzyKliknieciu(QWidget* kontrolka, std::function<void()> obsluga);
// Background red (clRed) while the control has the focus, the given colour otherwise.
void CzerwonyPrzyFokusie(QWidget* kontrolka, std::uint32_t kolor);
// Gives the control the focus now and once more when the event being handled is done (while its
// window is still the active one). A click handler of a radio button uses it: the arrow keys click
// the next radio button before they focus it, which would undo the handler's move of the focus.
void DajFokus(QWidget* kontrolka);
// The action of a close button that leaves the window's first field focused for its next
// showing: the control gets the focus, then its window closes. The control must exist already
// (std::logic_error otherwise: a fault of the window's code).
std::function<void()> FokusIZamknij(QWidget* kontrolka);

}  // namespace formy
