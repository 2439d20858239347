#pragma once
// The places where a window meets the person or the machine, each replaceable by tests:
// message boxes, modal runs, file dialogs, the PC clock, the data folder and the end of the
// application. Windows call these instead of QMessageBox::exec, QDialog::exec,
// QFileDialog, QDateTime::currentDateTime, platform::KatalogDanych and QApplication::quit.
//
// A test answers a message box or a file dialog before it appears:
//     formy::UstawNastepnaOdpowiedz(QMessageBox::Yes);
//     formy::UstawNastepnyPlik("/tmp/x/baza.txt");
// and runs a modal window without a person:
//     formy::UstawObslugeModalna([](QDialog& d) { /* look, click */ return QDialog::Accepted; });
// formy::PrzywrocSzwy() puts every seam back.
#include <QDateTime>
#include <QMessageBox>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QDialog;
class QWidget;

namespace formy {

// ---- Message boxes ----
enum class RodzajKomunikatu { Informacja, Ostrzezenie, Blad, Pytanie };

struct PokazanyKomunikat {
    RodzajKomunikatu rodzaj;
    QString tytul;
    QString tekst;
};

// Shows a standard message box and returns the button pressed. A queued answer is returned
// instead, without a window. Every call is recorded (PokazaneKomunikaty). Yes and No read "TAK"
// and "NIE", as the program's own questions do; `domyslny` is the button Enter presses (and
// the answer of a box with no window), by default the first of OK, Yes, No and Cancel it has.
QMessageBox::StandardButton Komunikat(QWidget* rodzic, RodzajKomunikatu rodzaj, const QString& tytul,
                                      const QString& tekst,
                                      QMessageBox::StandardButtons przyciski = QMessageBox::Ok,
                                      QMessageBox::StandardButton domyslny = QMessageBox::NoButton);
void UstawNastepnaOdpowiedz(QMessageBox::StandardButton odpowiedz);
std::vector<PokazanyKomunikat> PokazaneKomunikaty();

// ---- Modal runs ----
// Runs the window modally (QDialog::exec) and returns its result; a test handler runs instead.
using ObslugaModalna = std::function<int(QDialog&)>;
int UruchomModalnie(QDialog& okno);
void UstawObslugeModalna(ObslugaModalna obsluga);

// ---- File dialogs ----
// The chosen file name, or an empty text when the choice was cancelled. A queued name is
// returned instead, without a window (an empty queued name cancels).
QString PlikDoOtwarcia(QWidget* rodzic, const QString& tytul, const QString& katalog, const QString& filtr);
QString PlikDoZapisu(QWidget* rodzic, const QString& tytul, const QString& katalog, const QString& filtr);
void UstawNastepnyPlik(const QString& nazwa);

// ---- PC clock ----
// The program's one PC clock (core/pc_clock.h): UstawZegar replaces it for every reader, the
// clock windows' CzasKomputera and the KORVAN PC-clock read included; an empty function (or
// PrzywrocSzwy) puts the real clock back.
QDateTime Teraz();
void UstawZegar(std::function<QDateTime()> zegar);

// ---- Data folder ----
// The folder of database, header and rate files and of the trace (platform::KatalogDanych).
std::string KatalogDanych();
void UstawKatalogDanych(const std::string& katalog);  // empty: the platform's folder

// ---- Serial ports ----
// The tty folder the settings window lists the system's serial ports from
// (platform::WyliczPorty); tests point it at a tree of their own, or at none.
std::string KatalogPortow();
void UstawKatalogPortow(const std::string& katalog);  // empty: the system's folder

// ---- End of the application ----
// Asks the message loop to end (QCoreApplication::quit); a test handler runs instead.
void ZakonczPetle();
void UstawZakonczenie(std::function<void()> zakonczenie);

// Windows of message boxes and file dialogs are never opened: an unanswered message box gives
// its default button, an unanswered file dialog gives no file. For tests.
void BezOkien(bool wlacz);

// Every seam back to the real thing; queued answers and records dropped.
void PrzywrocSzwy();

}  // namespace formy
