#pragma once
// The frame of the accounting-currency and document-verification dialogs: a borderless window
// that is exactly its group box GroupBox1, which holds every control, drawn on our gradient
// with the heading centred at its top.
//
//     GroupBox1 = RamkaDialogu(this, {360, 240}, "ZMIANA WALUTY EWIDENCYJNEJ");
//     formy::Wiersze w(GroupBox1, {...});        // the controls go into the group box
//     void FormCreate() override { UstawRozmiarKlienta(GroupBox1->size()); }
#include <QSize>

class QGroupBox;
class QWidget;

// The caption every one of these dialogs carries.
inline constexpr const char* kTytulDialoguWaluty = "Przełączenie w tryb kasowy";

// Makes GroupBox1 at (0, 0) in the window's client area with its picture Image1 and the heading
// label (named `nazwaNaglowka`).
QGroupBox* RamkaDialogu(QWidget* okno, QSize rozmiar, const char* naglowek, const char* nazwaNaglowka = "Label30");
