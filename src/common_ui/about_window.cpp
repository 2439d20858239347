#include "common_ui/about_window.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "core/text.h"
#include "forms/controls.h"
#include "forms/handlers.h"
#include "forms/rows.h"
#include "forms/text_bridge.h"

// Neutral stand-ins until the maker's real data is known.
const DaneProducenta kProducent = {
    "KORVAN",
    "ul. Przykładowa 1, 00-000 Miejscowość",
    "tel. (00) 000-00-00, fax (00) 000-00-01",
    "serwis@example.com",
    "Dział Oprogramowania",
};

namespace {

// The comment shows the opener's text line by line, wrapped to its width. Blanks and tabs at the
// end of a line (some openers pad their lines with them) are not drawn, so that they never wrap
// into empty lines, and a blank before a digit does not break the line, so that a model name
// ("LIRSO 3.01") stays on one line; the label's text stays exactly what the opener gave.
class EtykietaKomentarza : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        QStringList linie = text().split('\n');
        for (QString& l : linie) {
            qsizetype koniec = l.size();
            while (koniec > 0 && l[koniec - 1].isSpace()) --koniec;
            l.truncate(koniec);
            for (qsizetype i = 1; i + 1 < l.size(); ++i)
                if (l[i] == ' ' && l[i + 1].isDigit() && !l[i - 1].isSpace()) l[i] = QChar::Nbsp;
        }
        QPainter p(this);
        p.setPen(palette().color(foregroundRole()));
        p.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, linie.join('\n'));
    }
};

constexpr QSize kTlo{560, 480};
constexpr int kPodpis = 30;    // left edge of the captions
constexpr int kWartosc = 180;  // left edge of the values
constexpr int kSzerokoscWartosci = kTlo.width() - kWartosc - 24;
}  // namespace

OknoOProgramie::OknoOProgramie(const char* nazwa, const char* podpisAutora)
    : Dialog({.nazwa = nazwa, .tytul = "  O programie", .naglowek = "O PROGRAMIE", .tlo = kTlo}) {
    const auto wiersz = [this](const char* podpis, const char* tekstPodpisu, int y) {
        formy::Etykieta(this, podpis, kPodpis, y, QString::fromUtf8(tekstPodpisu));
    };
    const auto wartosc = [this](const formy::Nazwa& nazwa, const char* tekst, int y) {
        return formy::Etykieta(this, nazwa, kWartosc, y, QString::fromUtf8(tekst), kSzerokoscWartosci);
    };
    wiersz("Label2", "Nazwa programu", 64);
    wartosc(KV(Label7), "Kalvaro", 64);
    QFont gruba = Label7->font();
    gruba.setBold(true);
    Label7->setFont(gruba);
    wiersz("Label3", "Wersja programu", 92);
    wartosc(KV(Label8), "-----", 92);
    wiersz("Label4", "Firma", 120);
    wartosc("Label9", kProducent.firma, 120);
    wiersz("Label5", "Kontakt", 148);
    wartosc("Label10", kProducent.adres, 148);
    wartosc("Label11", kProducent.telefonIFaks, 168);
    wartosc("Label12", kProducent.email, 188);
    wiersz("Label6", podpisAutora, 216);
    wartosc("Label13", kProducent.dzial, 216);
    wiersz("Label14", "Komentarz", 244);
    KV(Label15).Nadaj(new EtykietaKomentarza("-----", Klient()));
    Label15->setGeometry(kWartosc, 244, kSzerokoscWartosci, kTlo.height() - 244 - 60);
    formy::Przyciski(this, {kTlo.width() - 130, kTlo.height() - 44}, {{KV(BitBtn1), "ANULUJ", [this] { close(); }}});
}

void OknoOProgramie::UstawWersjeIKomentarz(const QString& komentarz) {
    Label8->setText(formy::DoQt(WersjaAplikacji()));
    Label15->setText(komentarz);
}
