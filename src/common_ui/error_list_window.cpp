/*
 * Lays out the shared error-list dialog at fixed pixel positions. OK and Enter in Edit1 both go to
 * the subclass's Szukaj, told apart by its flag. PokazTeksty fills the memos from the look-up's
 * result, while NaPoczatek resets the dialog to its starting state.
 */
#include "common_ui/error_list_window.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include "forms/controls.h"
#include "forms/focus.h"
#include "forms/handlers.h"
#include "forms/rows.h"
#include "forms/text_bridge.h"

OknoWykazuBledow::OknoWykazuBledow(const char* nazwa, std::optional<QPoint> miejsce)
    : Dialog({.nazwa = nazwa, .tytul = "  Wykaz błędów", .naglowek = "WYKAZ BŁĘDÓW", .tlo = {460, 420}, .miejsce = miejsce}) {
    formy::Etykieta(this, "Label2", 30, 58, "Numer błędu");
    // The last argument is the length limit of the field, three characters here.
    formy::Pole(this, KV(Edit1), {140, 55, 70, 21}, 3);
    formy::Etykieta(this, "Label3", 30, 92, "Opis");
    formy::Notatka(this, KV(Memo1), {30, 110, 400, 105});
    formy::Etykieta(this, "Label4", 30, 226, "Sposób usunięcia błędu");
    formy::Notatka(this, KV(Memo2), {30, 244, 400, 105});
    formy::Przyciski(this, {120, 370},
                     {{KV(BitBtn1), "OK", [this] { Szukaj(false); }},
                      {KV(BitBtn2), "ANULUJ", formy::FokusIZamknij(Edit1)}});
    formy::PrzyEnter(Edit1, [this] { Szukaj(true); });
}

// Each string becomes its own paragraph after DoQt converts it, so an empty vector leaves its memo
// blank.
void OknoWykazuBledow::PokazTeksty(const std::vector<std::string>& opisy, const std::vector<std::string>& sposoby) {
    Memo1->clear();
    Memo2->clear();
    for (const auto& t : opisy) Memo1->appendPlainText(formy::DoQt(t));
    for (const auto& t : sposoby) Memo2->appendPlainText(formy::DoQt(t));
    // The first line is the one that matters: show the texts from the top.
    for (auto* m : {Memo1, Memo2}) m->moveCursor(QTextCursor::Start);
}

void OknoWykazuBledow::NaPoczatek() {
    Memo1->clear();
    Memo2->clear();
    Edit1->setText("1");
}
