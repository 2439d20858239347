#pragma once
// How far a long job is (saving a database, programming one, an archive run, an offline save,
// a conversion), told to whoever shows it: a window's progress bar and end label through the
// form layer's sink, or a recorder in a test. Device and file code take it as a parameter and
// never touch a widget; the sink passes everything to the window thread and clamps positions
// into 0..maximum.
//
//     void ZapiszBaze(..., kv::Postep& dialog, kv::Postep& archiwum) {
//         dialog.Pozycja(n); archiwum.Krok();   // per record
//         dialog.Pozycja(0); dialog.Koniec();   // at the end: "<< OPERACJA ZAKOŃCZONA >>"
//     }
namespace kv {

class Postep {
public:
    virtual ~Postep() = default;
    virtual void Maksimum(int maksimum) = 0;
    virtual void Pozycja(int pozycja) = 0;
    virtual void Krok() = 0;    // position + 1
    virtual void Koniec() = 0;  // shows the end label of the window the bar belongs to
};

// A job nobody watches (the archive bar when a save dialog runs, a test that checks files only).
Postep& BezPostepu();

}  // namespace kv
