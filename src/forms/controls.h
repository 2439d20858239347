#pragma once
// One line per control: each factory makes the widget, gives it the design's name as its
// objectName (tests and later code find it by that name), puts it at the design's place and
// returns it. Texts are UTF-8 source texts (for Windows-1250 record texts use formy::DoQt).
// The parent may be a Formularz (its client area is used), a group box or a panel.
//
//     Label7 = formy::Etykieta(this, "Label7", 330, 150, "-----");
//     ComboBox2 = formy::Lista(this, "ComboBox2", {150, 120, 87, 21}, true, {"1200", "9600"});
//     auto* raporty = formy::Podmenu(Menu(), "Raporty1", "Raporty");
//     Raportdobowy1 = formy::Akcja(raporty, "Raportdobowy1", "Raport dobowy");
#include <QColor>
#include <QRect>
#include <QStringList>
#include <QStyle>
#include <initializer_list>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace formy {

class ListaRozwijana;

// A text label; its width runs to the parent's right edge unless given.
QLabel* Etykieta(QWidget* rodzic, const char* nazwa, int x, int y, const char* tekst, int szerokosc = 0);
// A button showing its word and a standard icon (the designs' picture buttons).
QPushButton* Przycisk(QWidget* rodzic, const char* nazwa, QRect miejsce, const char* tekst,
                      QStyle::StandardPixmap ikona = QStyle::SP_CustomBase);
// A one-line edit; maks > 0 limits typing as the design's MaxLength does.
QLineEdit* Pole(QWidget* rodzic, const char* nazwa, QRect miejsce, int maks = 0);
// A drop-down list with its items; editable lists take any typed text as well.
ListaRozwijana* Lista(QWidget* rodzic, const char* nazwa, QRect miejsce, bool edytowalna,
                      const QStringList& pozycje = {});
QCheckBox* PoleWyboru(QWidget* rodzic, const char* nazwa, QRect miejsce, const char* tekst);
QRadioButton* Opcja(QWidget* rodzic, const char* nazwa, QRect miejsce, const char* tekst);
QGroupBox* Grupa(QWidget* rodzic, const char* nazwa, QRect miejsce, const char* tytul = "");
// A plain panel (no border), for a group of controls shown or hidden together.
QFrame* Panel(QWidget* rodzic, const char* nazwa, QRect miejsce);
// A multi-line read-only text (the designs' memos).
QPlainTextEdit* Notatka(QWidget* rodzic, const char* nazwa, QRect miejsce);
// A picture of our own: a vertical gradient between two colours.
QLabel* Obraz(QWidget* rodzic, const char* nazwa, QRect miejsce, QColor gora, QColor dol);

// Menu entries. A submenu is reached as an action too (its menuAction carries the name), so
// every item of a design's menu is found with findChild<QAction*>("Name").
QMenu* Podmenu(QMenuBar* pasek, const char* nazwa, const char* tekst);
QMenu* Podmenu(QMenu* menu, const char* nazwa, const char* tekst);
QAction* Akcja(QMenuBar* pasek, const char* nazwa, const char* tekst);
QAction* Akcja(QMenu* menu, const char* nazwa, const char* tekst);

// The action of a window by its design name; nullptr when there is none.
QAction* ZnajdzAkcje(const QWidget* okno, const char* nazwa);

}  // namespace formy
