#pragma once
// What the device windows ask of the running program: end it, or show the settings window
// again. The form layer knows nothing of either; the settings window registers itself here.
//
//     connect(Wyjcie1, &QAction::triggered, this, [] { ZakonczAplikacje(true); });
//     formy::PokazOknoUstawien();   // "Wybór urządzenia": KoniecPrzyAnuluj = 0, settings shown
class QWidget;

// With true: stops a running database worker and waits for it, closes the serial link (and its
// trace) when it is open, then asks the message loop to end (through the end seam of
// forms/seams.h). With false: does nothing.
void ZakonczAplikacje(bool koniec);

namespace formy {

// The settings window registers itself; the device windows' "Wybór urządzenia" shows it
// (not modal) after setting KoniecPrzyAnuluj to 0, leaving the device window shown.
void UstawOknoUstawien(QWidget* okno);
void PokazOknoUstawien();

}  // namespace formy
