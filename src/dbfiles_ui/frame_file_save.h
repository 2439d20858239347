#pragma once
// Saving the cash-register header and VAT rates as frame files, for every window that keeps
// them in files (the register's header and VAT-rate dialogs, the offline editors). The caller
// fills the global record first; the frame is built from it (dbfiles/frame_files.h), then the
// save dialog opens in "NAGLOWEK" or "STAWKI" of the data folder (created when missing, ".txt"
// added by the usual rule) and the file is written whole, an existing one replaced without a
// question:
//
//     Rekord<S_K_HDR> = ...;          // from the window's edits and check boxes
//     ZapiszPlikNaglowka(this);
//
// Nothing is written when the frame cannot be built (the refusal has been shown, and no save
// dialog opens), when the dialog is cancelled (silently) or when the write fails
// ("Błąd zapisu do pliku."). A model without a header layout (TypKasy 4) gives the empty text,
// saved as an empty file; a window that would rather refuse that checks the model first.
class QWidget;

// Rekord<S_K_HDR> in the layout of TypKasy into a file of "NAGLOWEK". True when written.
bool ZapiszPlikNaglowka(QWidget* rodzic = nullptr);
// StawkiPTU (sent form: "2300", "10000") into a file of "STAWKI". True when written.
bool ZapiszPlikStawek(QWidget* rodzic = nullptr);
