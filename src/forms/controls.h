#pragma once
// One line per control: each factory makes the widget, gives it the design's name as its
// objectName (tests and later code find it by that name), puts it at the design's place and
// returns it. The name is a formy::Nazwa: a plain text, or KV(member) to set the member too
// (forms/name.h). Texts are UTF-8 source texts (for Windows-1250 record texts use formy::DoQt).
// The parent may be a Formularz (its client area is used), a group box or a panel.
//
//     formy::Etykieta(this, "Label7", 330, 150, "-----");            // as wide as its text
//     formy::Pole(this, KV(Edit1), {150, 60, 60, 21}, 5);            // MaxLength 5
//     formy::PoleMaski(this, KV(MaskEdit1), {150, 90, 120, 21}, "00-00-00 00:00:00;1;_");
//     formy::Lista(this, KV(ComboBox2), {150, 120, 87, 21}, true, {"1200", "9600"});
//     formy::PasekPostepu(this, KV(ProgressBar1), {20, 200, 360, 16});
//     formy::Zegar(this, KV(Timer1));                                 // 1000 ms, not running
//     auto* raporty = formy::Podmenu(Menu(), "Raporty1", "Raporty");
//     formy::Akcja(raporty, KV(Raportdobowy1), "Raport dobowy");
// Caption + control rows and rows of buttons: forms/rows.h.
#include <QColor>
#include <QDate>
#include <QRect>
#include <QStringList>
#include <QStyle>
#include <initializer_list>

#include "forms/name.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimeEdit;
class QTimer;
class QWidget;

namespace formy {

class GoraDol;
class Ksztalt;
class ListaRozwijana;

// A text label. Without a width it is as wide as its text (so it never covers the controls
// beside it); with one it has that width and cuts a longer text.
QLabel* Etykieta(QWidget* rodzic, const Nazwa& nazwa, int x, int y, const QString& tekst, int szerokosc = 0);
// A button showing its word and an icon: the given one, else one that fits the word (OK, TAK,
// NIE, ANULUJ, ZAPISZ..., OTWÓRZ..., POBIERZ...), else none. The designs' picture buttons;
// never a default button.
QPushButton* Przycisk(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce, const QString& tekst,
                      QStyle::StandardPixmap ikona = QStyle::SP_CustomBase);
// The icon Przycisk gives a word (SP_CustomBase: none).
QStyle::StandardPixmap IkonaSlowa(const QString& slowo);
// A one-line edit; maks > 0 limits typing as the design's MaxLength does (forms/max_length.h).
QLineEdit* Pole(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce, int maks = 0);
// A masked edit: the design's mask ("!90/90/00;1;_") as a Qt input mask (forms/edit_mask.h).
// The text keeps the literals and shows the blank character in untyped places, as the
// design's masked edits do; an empty mask is a plain edit.
QLineEdit* PoleMaski(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce, const QString& maskaVcl);
// A drop-down list with its items; editable lists take any typed text as well, which never
// becomes an item.
ListaRozwijana* Lista(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce, bool edytowalna,
                      const QStringList& pozycje = {});
// Enter in an editable list or a date or time edit does nothing there and goes on to the window
// (which does nothing with it either): the list would add its text as an item, put an item's
// text in place of the one set, or choose the item of the text and tell its change handler; the
// edit would tell its change handler of a date that did not change. The factories do it;
// forms/form.h does it for every such control of a window. Other controls: nothing.
void EnterNicNieZmienia(QWidget* kontrolka);
QCheckBox* PoleWyboru(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce, const QString& tekst);
QRadioButton* Opcja(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce, const QString& tekst);
// Radio buttons that exclude one another and no others. Needed where a window holds radio
// buttons of its own and others inside a group box: Qt's own exclusion takes every radio button
// below the parent, the group box's too, so a click on one group could uncheck the other.
//     formy::GrupaOpcji({RadioButton1, RadioButton2});
QButtonGroup* GrupaOpcji(std::initializer_list<QRadioButton*> opcje);
QGroupBox* Grupa(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce, const QString& tytul = "");
// A plain panel (no border), for a group of controls shown or hidden together.
QFrame* Panel(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce);
// A multi-line read-only text (the designs' memos).
QPlainTextEdit* Notatka(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce);
// A picture of our own: a vertical gradient between two colours.
QLabel* Obraz(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce, QColor gora, QColor dol);
// A date picker (the designs' DateTimePicker): a drop-down calendar, shown as "yyyy-MM-dd".
// Left and Right select the year, month or day; Tab and Shift+Tab leave it (so does a time edit).
QDateEdit* Data(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce, QDate data = QDate::currentDate(),
                const QString& format = "yyyy-MM-dd");
// A time edit, shown as "HH:mm:ss".
QTimeEdit* Czas(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce, const QString& format = "HH:mm:ss");
// Up and down arrows bound to an edit (the designs' UpDown with its Associate): each arrow
// moves the position by one within min..max and writes it into the edit as decimal text.
GoraDol* StrzalkiGoraDol(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce, QLineEdit* pole, int min, int max,
                         int pozycja);
// A progress bar: white, no text, range 0..100 until a job sets its maximum.
QProgressBar* PasekPostepu(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce);
// A timer (the designs' Timer): not running until started (FormShow: start(); FormClose: stop()).
QTimer* Zegar(QObject* rodzic, const Nazwa& nazwa, int ms = 1000);
// A shape (the designs' Shape): a rectangle filled with one colour and outlined with another
// (colours as 0x00BBGGRR, forms/colours.h).
Ksztalt* Prostokat(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce, std::uint32_t wypelnienie,
                   std::uint32_t obramowanie);

// Menu entries. A submenu is reached as an action too (its menuAction carries the name), so
// every item of a design's menu is found with findChild<QAction*>("Name"); KV(member) may name
// a QMenu* or a QAction* member for a submenu. A whole menu with its handlers: forms/menus.h.
QMenu* Podmenu(QMenuBar* pasek, const Nazwa& nazwa, const QString& tekst);
QMenu* Podmenu(QMenu* menu, const Nazwa& nazwa, const QString& tekst);
QAction* Akcja(QMenuBar* pasek, const Nazwa& nazwa, const QString& tekst);
QAction* Akcja(QMenu* menu, const Nazwa& nazwa, const QString& tekst);

// The action of a window by its design name; nullptr when there is none.
QAction* ZnajdzAkcje(const QWidget* okno, const char* nazwa);

// The text a control shows, whatever its kind (edit, label, list, button, check box, memo,
// date and time edits; a masked edit with the blank character in untyped places), and
// setting it. An uneditable list takes the item of that text (no
// item: none chosen); a check box's text is its caption.
QString TekstKontrolki(const QWidget* kontrolka);
void UstawTekstKontrolki(QWidget* kontrolka, const QString& tekst);

}  // namespace formy
