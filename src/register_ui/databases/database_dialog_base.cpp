#include "register_ui/databases/database_dialog_base.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QHideEvent>
#include <QShowEvent>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <stdexcept>

#include "core/cp1250.h"
#include "core/device_wait.h"
#include "core/notify.h"
#include "core/port.h"
#include "forms/controls.h"
#include "forms/drop_down_list.h"
#include "forms/focus.h"
#include "forms/handlers.h"
#include "forms/question_box.h"
#include "forms/text_bridge.h"
#include "velmira/answer_readers.h"
#include "velmira/db_record_io.h"
#include "velmira/register_info.h"
#include "velmira/status_bytes.h"

namespace bazy {

namespace {

const QString kTekstKresek = QStringLiteral("---");

// The record holds no record (its number field is empty): a list element never filled or
// emptied by a scan.
bool Pusty(std::span<const std::string> element, const kv::baza::UkladRekordu& u) {
    return element.size() <= u.NumerRekordu() || element[u.NumerRekordu()].empty();
}

}  // namespace

OpisBazy BazaKatalogu(kv::baza::Baza baza) {
    return {kv::baza::Numer(baza), [baza] { return kv::baza::LiczbaSlotow(baza, ModelKasy.TypKasy); }};
}

std::function<std::span<std::string>(int k)> ElementyListy(kv::baza::Baza baza) {
    return [baza](int k) { return kv::baza::ElementListy(baza, ModelKasy.TypKasy, k); };
}

PolaModeli PolaBazy(kv::baza::Baza baza, std::string_view nazwa) {
    return PolaBazy(baza, [nazwa](const kv::baza::UkladRekordu& u) { return kv::baza::Pole(u, nazwa); });
}

PolaModeli PolaBazy(kv::baza::Baza baza, const std::function<int(const kv::baza::UkladRekordu&)>& pole) {
    PolaModeli p(kBez);
    for (std::uint8_t typ = kv::baza::kPierwszyModel; typ <= kv::baza::kNajwyzszyModel; ++typ) {
        const kv::baza::UkladRekordu* u = kv::baza::UkladBazy(baza, typ);
        if (!u) continue;
        if (const int f = pole(*u); f != kv::baza::kBrakPola) p.pola[typ - kv::baza::kPierwszyModel] = f;
    }
    return p;
}

// ---- OknoBazy ----

OknoBazy::OknoBazy(const formy::OpisDialogu& wyglad, OpisBazy baza) : Dialog(wyglad), baza_(std::move(baza)) {
    BitBtn1 = formy::Przycisk(this, "BitBtn1", {wyglad.tlo.width() - 120, wyglad.tlo.height() - 44, 100, 28},
                              "ANULUJ");
    formy::Obsluz(BitBtn1, [this] { BitBtn1Click(); });
}

void OknoBazy::showEvent(QShowEvent* e) {
    Dialog::showEvent(e);
    if (e->spontaneous() || focusWidget()) return;
    // Shown for the first time and the showing chose no control: the first field, as the designs'
    // tab order has it, never the close button made before the member's controls.
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        if (w != BitBtn1 && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(this) && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

const kv::baza::UkladRekordu* OknoBazy::Uklad() const { return kv::baza::UkladDla(baza_.numer, ModelKasy.TypKasy); }

std::span<std::string> OknoBazy::Rekord() const {
    const kv::baza::UkladRekordu* u = Uklad();
    return u ? u->rekord() : std::span<std::string>();
}

Odczyt OknoBazy::CzytajCicho(int n) { return CzytajCichoZBazy(baza_.numer, n); }

Odczyt OdczytZWymiany(kv::WynikWymiany w) {
    switch (w) {
        case kv::WynikWymiany::Odpowiedz: return Odczyt::Jest;
        // Only the register's error says that the number is free.
        case kv::WynikWymiany::Odmowa: return Odczyt::Brak;
        // An answer that came but cannot be read (one changed byte on a noisy line) says nothing
        // of the slot: told once, and taken as silence is.
        case kv::WynikWymiany::Nieczytelna: kv::PowiedzRaz(kKomunikatZlaOdpowiedzKasy, kSposobZlaOdpowiedzKasy); break;
        default: break;
    }
    return Odczyt::Cisza;
}

Odczyt OknoBazy::CzytajCichoZBazy(std::uint8_t baza, int n) { return OdczytZWymiany(CzytajRekordBazy(baza, n)); }

void OknoBazy::ZglosCisze() {
    if (PortKomunikacyjny.IsOpen()) kv::PowiedzOBrakuOdpowiedzi();
}

std::optional<int> OknoBazy::WolnyNumer() {
    const int n = LiczbaRekordow();
    for (int k = 1; k <= n; ++k) {
        switch (CzytajCicho(k)) {
            case Odczyt::Jest: break;
            case Odczyt::Brak: szukanie_ = Szukanie::Wolny; return k;
            case Odczyt::Cisza:
                szukanie_ = Szukanie::Cisza;
                ZglosCisze();
                return std::nullopt;
        }
    }
    szukanie_ = Szukanie::Pelna;
    return 1;
}

formy::PolePytania* OknoBazy::PytanieStatystyk(const formy::Nazwa& nazwa, std::function<void()> tak,
                                                std::function<void()> nie) {
    // The note under the question is a two-line borderless memo, centred, in the room the
    // box leaves between its question line and its buttons.
    const QString linia1 = QString::fromUtf8("Zerowanie statystyk spowoduje zaprogramowanie");
    const QString linia2 = QString::fromUtf8("rekordu z zerowymi wartościami.");
    const QFontMetrics fm(font());
    const int szer = std::max(fm.horizontalAdvance(linia1), fm.horizontalAdvance(linia2)) + 40;
    const int wysMemo = 2 * fm.lineSpacing() + 16;
    formy::PolePytania* p = formy::PolePytania::Utworz(
        this, nazwa, {{"Label61", QString::fromUtf8("Czy wyzerować statystyki?")}},
        {{"BitBtn3", "TAK", std::move(tak)}, {"BitBtn4", "NIE", std::move(nie)}, {"BitBtn5", "ANULUJ", {}}}, "BitBtn3",
        QSize(std::max(szer + 28, 3 * 90 + 2 * 12 + 28), 22 + 20 + wysMemo + 12 + 28 + 14));
    QPlainTextEdit* memo = formy::Notatka(p, "Memo1", {14, 22 + 20 + 4, p->width() - 28, wysMemo});
    memo->setFrameShape(QFrame::NoFrame);
    memo->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    memo->setPlainText(linia1 + "\n" + linia2);
    memo->setFocusPolicy(Qt::NoFocus);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->viewport()->setAutoFillBackground(false);
    memo->setStyleSheet("background: transparent;");
    return p;
}

formy::PolePytania* OknoBazy::PytanieKasowania(const formy::Nazwa& nazwa, std::function<void()> tak,
                                                std::function<void()> nie, QSize rozmiar) {
    return formy::PolePytania::Utworz(this, nazwa, {{"Label61", QString::fromUtf8("Czy skasować rekord?")}},
                                      {{"BitBtn3", "TAK", std::move(tak)}, {"BitBtn4", "NIE", std::move(nie)}},
                                      "BitBtn3", rozmiar);
}

formy::PolePytania* OknoBazy::PytanieZwory(const formy::Nazwa& nazwa, const QString& pytanie,
                                            std::function<void()> dalej, std::function<void()> anuluj) {
    return formy::PolePytania::Utworz(
        this, nazwa, {{"Label61", QString::fromUtf8("Załóż zworę serwisową!")}, {"Label6", pytanie}},
        {{"BitBtn3", "TAK", std::move(dalej)}, {"BitBtn4", "NIE", std::move(anuluj)}}, "BitBtn3");
}

// ---- PROGRAM ----

bool PamiecWczytania::Wczytac() const { return !wczytany_ || !wpisano_ || !numer_ || *wczytany_ != numer_->text(); }

void PamiecWczytania::Wczytano(const QLineEdit* numer) {
    if (!numer_) Sledz(numer);
    wczytany_ = numer->text();
    wpisano_ = false;
}

bool PamiecWczytania::Wczytany(const QLineEdit* numer) const { return wczytany_ && *wczytany_ == numer->text(); }

void PamiecWczytania::Zapomnij() {
    wczytany_.reset();
    wpisano_ = false;
}

void PamiecWczytania::Sledz(const QLineEdit* numer) {
    // Every control exists by the first load. What the person changes counts, not what the
    // program sets: typing, a list's pick, a click on a check box or radio button.
    numer_ = numer;
    const auto wpisal = [this] { wpisano_ = true; };
    for (QLineEdit* e : okno_->findChildren<QLineEdit*>())
        if (e != numer) QObject::connect(e, &QLineEdit::textEdited, okno_, wpisal);
    for (QComboBox* c : okno_->findChildren<QComboBox*>()) QObject::connect(c, &QComboBox::activated, okno_, wpisal);
    for (QAbstractButton* b : okno_->findChildren<QAbstractButton*>())
        if (b->isCheckable()) QObject::connect(b, &QAbstractButton::clicked, okno_, wpisal);
}

KopiaRekordu::~KopiaRekordu() {
    if (!zapisany_) std::copy(kopia_.begin(), kopia_.end(), rekord_.begin());
}

void OknoProgramowaniaBazy::Programowanie(OpisProgramowania opis) {
    opis_ = std::move(opis);
    formy::PrzyWyjsciu(opis_.numer, [this] { Edit1Exit(); });
    if (opis_.poEnter) formy::PrzyEnter(opis_.numer, [this] { opis_.poEnter->setFocus(Qt::TabFocusReason); });
    if (opis_.programuj) formy::Obsluz(opis_.programuj, [this] { BitBtn2Click(); });
    if (opis_.zPytaniem)
        pytanie_ = OknoBazy::PytanieStatystyk(opis_.pytanie, [this] { Zapisz(true); }, [this] { Zapisz(false); });
}

const kv::baza::UkladRekordu* OknoProgramowaniaBazy::UkladZapisu() const {
    return kv::baza::UkladDla(NumerBazy(), ModelZapisu());
}

std::size_t OknoProgramowaniaBazy::PoleZapisu(std::string_view nazwa) const {
    const kv::baza::UkladRekordu* u = UkladZapisu();
    const int pole = u ? kv::baza::Pole(*u, nazwa) : kv::baza::kBrakPola;
    if (pole == kv::baza::kBrakPola) throw std::logic_error("no such field in the record written");
    return static_cast<std::size_t>(pole);
}

bool OknoProgramowaniaBazy::Zajety() const {
    const auto rekordy = RekordyZajetosci();
    return std::any_of(rekordy.begin(), rekordy.end(), [](std::span<std::string> r) { return !r.empty() && !r[0].empty(); });
}

void OknoProgramowaniaBazy::Wczytany() {
    const auto r = Rekord();
    Pola().ZRekordu(r);
    Statystyki().ZRekordu(r);
}

void OknoProgramowaniaBazy::Wolny() {
    Pola().Domyslne();
    Statystyki().Domyslne();
    if (const auto r = Rekord(); !r.empty()) r[0].clear();
}

void OknoProgramowaniaBazy::PoZapisie() {
    Pola().Domyslne();
    Statystyki().Domyslne();
}

void OknoProgramowaniaBazy::showEvent(QShowEvent* e) {
    if (!e->spontaneous()) {
        wczytanie_.Zapomnij();
        if (pytanie_) pytanie_->Ukryj();
    }
    OknoBazy::showEvent(e);
}

void OknoProgramowaniaBazy::hideEvent(QHideEvent* e) {
    // Closed with the question up: the next showing starts without it, and its answer, which
    // would write what that showing's controls hold, is not taken.
    if (!e->spontaneous() && pytanie_) pytanie_->Ukryj();
    OknoBazy::hideEvent(e);
}

void OknoProgramowaniaBazy::FormShow() {
    opis_.numer->setFocus(Qt::OtherFocusReason);
    PrzyPokazaniu();
    if (!SprawdzKase()) return;
    ProponujNumer();
}

void OknoProgramowaniaBazy::ProponujNumer(bool poZapisie) {
    if (opis_.stanZKasy) {
        // Field 0 says whether record 1 is free ("1") or taken ("0"); field 2 is the first free
        // number, which a write always takes. What the answer did not bring stays as it was.
        StanBazyKasy(1);
        const bool pierwszyWolny = WolnyRekord.StanRekordu() != "0";
        opis_.numer->setText(poZapisie || !pierwszyWolny ? formy::DoQt(WolnyRekord.WolnyNumer())
                                                         : QStringLiteral("1"));
    } else if (const auto n = WolnyNumer()) {
        opis_.numer->setText(QString::number(*n));
    }
    opis_.numer->setFocus(Qt::OtherFocusReason);
}

void OknoProgramowaniaBazy::Edit1Exit() {
    if (!wczytanie_.Wczytac()) return;  // the same number, typed into since it was loaded
    wczytanie_.Zapomnij();  // until the register tells
    if (!SprawdzKase()) {
        opis_.numer->setFocus(Qt::OtherFocusReason);
        close();
        return;
    }
    const int n = opis_.pustyToJeden && opis_.numer->text().isEmpty() ? 1 : formy::Calkowita(opis_.numer);
    switch (CzytajCicho(n)) {
        case Odczyt::Jest:
            Wczytany();
            wczytanie_.Wczytano(opis_.numer);
            break;
        case Odczyt::Brak:
            Wolny();
            if (pytanie_)
                for (std::span<std::string> r : RekordyZajetosci())
                    if (!r.empty()) r[0].clear();
            wczytanie_.Wczytano(opis_.numer);
            break;
        // Whether the number is free is not known: the controls and the record stay, so a
        // record in use is never overwritten without the question, and nothing is written
        // until the number is read again.
        case Odczyt::Cisza: ZglosCisze(); break;
    }
}

bool OknoProgramowaniaBazy::NumerZnany() {
    if (wczytanie_.Wczytany(opis_.numer)) return true;
    PokazBlad("Nieznana odpowiedź kasy dla tego numeru rekordu."_w,
              "Opuść pole numeru rekordu, aby odczytać rekord ponownie."_w);
    opis_.numer->setFocus(Qt::OtherFocusReason);
    return false;
}

void OknoProgramowaniaBazy::BitBtn2Click() {
    if (!NumerZnany()) return;
    if (!SprawdzKase()) return;
    if (!MoznaZapisac()) return;
    if (Zajety() && PytaOStatystyki() && pytanie_) return pytanie_->Pokaz();
    // A database without the question writes on the check just made; the others check again
    // as their answers do.
    Zapisz(opis_.zerujBezPytania, opis_.zPytaniem);
}

void OknoProgramowaniaBazy::Zapisz(bool zerujStatystyki, bool sprawdz) {
    if (!NumerZnany()) return;  // the number was changed while the question showed
    if (sprawdz && !SprawdzKase()) return;
    if (!MoznaZapisac()) return;
    if (opis_.stanZKasy) {
        StanBazyKasy(formy::Calkowita(opis_.numer));
        if (WolnyRekord.StanRekordu() == "1") Statystyki().Domyslne();
    }
    const kv::baza::UkladRekordu* u = UkladZapisu();
    if (!u) return;
    const std::span<std::string> rekord = u->rekord();
    KopiaRekordu kopia(rekord);
    Pola().DoRekordu(rekord);
    UzupelnijRekord(rekord);
    const formy::Wiazanie statystyki = Statystyki();
    if (zerujStatystyki) {
        for (const auto& p : statystyki.Pola()) rekord[p.pole] = formy::ZQt(p.domyslny);
    } else {
        statystyki.DoRekordu(rekord);
    }
    Uzupelnij(rekord, zerujStatystyki);
    rekord[u->NumerRekordu()] = formy::ZQt(opis_.numer->text());
    if (KasaWriteDbRecord(true, NumerBazy(), ModelZapisu()) != 0) {
        opis_.numer->setFocus(Qt::OtherFocusReason);
        return;
    }
    kopia.Zapisany();
    wczytanie_.Zapomnij();
    ProponujNumer(/*poZapisie*/ true);
    PoZapisie();
}

// ---- READ and DELETE from a list ----

// The list loses the focus while the window is taken down, and an editable list whose text
// names an item then says it was picked: by then this class is gone, so it says nothing.
OknoListyBazy::~OknoListyBazy() {
    if (!opis_.lista) return;
    opis_.lista->blockSignals(true);
    if (QLineEdit* e = opis_.lista->lineEdit()) e->blockSignals(true);
}

void OknoListyBazy::Lista(OpisListy opis) {
    opis_ = std::move(opis);
    formy::PrzyZmianieListy(opis_.lista, [this] { ComboBox1Change(); });
    if (opis_.kasuj) {
        formy::Obsluz(opis_.kasuj, [this] { BitBtn2Click(); });
        pytanie_ = OknoBazy::PytanieKasowania(opis_.pytanie, [this] { BitBtn3Click(); }, [this] {
            if (opis_.polityka.fokusPoKasowaniu) opis_.lista->setFocus(Qt::OtherFocusReason);
        });
    }
}

int OknoListyBazy::SkanujListe() {
    const kv::baza::UkladRekordu* u = Uklad();
    opis_.lista->clear();
    if (!u) return 0;
    const int n = LiczbaRekordow();
    int pierwszy = 0;
    for (int k = 1; k <= n; ++k) {
        const std::span<std::string> element = opis_.element(k);
        const Odczyt o = CzytajCicho(k);
        if (o == Odczyt::Jest) {
            const std::span<std::string> rekord = u->rekord();
            std::copy_n(rekord.begin(), std::min(rekord.size(), element.size()), element.begin());
            if (u->NumerRekordu() < element.size()) element[u->NumerRekordu()] = std::to_string(k);
            opis_.lista->addItem(formy::DoQt(element[0]));
            if (!pierwszy) pierwszy = k;
            continue;
        }
        for (auto& p : element) p.clear();
        if (o == Odczyt::Cisza) {
            for (int j = k + 1; j <= n; ++j)
                for (auto& p : opis_.element(j)) p.clear();
            ZglosCisze();
            break;
        }
    }
    return pierwszy;
}

void OknoListyBazy::PokazElement(int k) { opis_.etykiety.Pokaz(opis_.element(k)); }

void OknoListyBazy::UstawTekst(TekstListy t, int pierwszy) {
    switch (t) {
        case TekstListy::Pusty: opis_.lista->setEditText(""); break;
        case TekstListy::PierwszyOdczytany:
            if (pierwszy) {
                opis_.lista->setEditText(formy::DoQt(opis_.element(pierwszy)[0]));
                PokazElement(pierwszy);
            } else {
                opis_.lista->setEditText("");
                opis_.etykiety.Resetuj();
            }
            break;
        case TekstListy::PierwszyElement: opis_.lista->setEditText(formy::DoQt(opis_.element(1)[0])); break;
        case TekstListy::BezZmiany: break;
    }
}

void OknoListyBazy::FormShow() {
    const PolitykaListy& p = opis_.polityka;
    if (p.fokusPrzyPokazaniu) opis_.lista->setFocus(Qt::OtherFocusReason);
    if (p.resetPrzyPokazaniu) {
        opis_.etykiety.Resetuj();
        opis_.lista->setEditText("");
    }
    if (!SprawdzKase()) return;
    UstawTekst(p.poPokazaniu, SkanujListe());
}

void OknoListyBazy::ComboBox1Change() {
    const kv::baza::UkladRekordu* u = Uklad();
    if (!u) return;
    const std::string tekst = formy::ZQt(opis_.lista->currentText());
    for (int k = 1; k <= LiczbaRekordow(); ++k) {
        const std::span<std::string> element = opis_.element(k);
        if (!Pusty(element, *u) && element[0] == tekst) PokazElement(k);
    }
}

void OknoListyBazy::BitBtn2Click() {
    if (opis_.polityka.pustyWyborOdrzucony && opis_.lista->currentText().isEmpty()) {
        PokazBlad("Błąd interfejsu"_w, "Nie wybrano rekordu");
        return;
    }
    if (pytanie_) pytanie_->Pokaz();
}

void OknoListyBazy::BitBtn3Click() {
    const PolitykaListy& p = opis_.polityka;
    // Once the box is answered: where the focus and the list text go, whatever happened.
    struct NaKoniec {
        const OpisListy& o;
        ~NaKoniec() {
            if (o.polityka.fokusPoKasowaniu) o.lista->setFocus(Qt::OtherFocusReason);
            if (o.polityka.pustyTekstPoKasowaniu) o.lista->setEditText("");
        }
    } naKoniec{opis_};
    // A number label reading "---" names no record (nothing shown since the list was built).
    if (opis_.numer->text() == kTekstKresek) {
        PokazBlad("Błąd interfejsu"_w, "Nie wybrano rekordu");
        return;
    }
    if (!SprawdzKase()) return;
    const int n = formy::Calkowita(opis_.numer);
    if (KasaDeleteDbRecord(NumerBazy(), n) != 0) return;
    opis_.lista->setEditText("");
    const int pierwszy = SkanujListe();
    opis_.etykiety.Resetuj();
    UstawTekst(p.poKasowaniu, pierwszy);
}

// ---- READ and DELETE by a typed number ----

void OknoNumeruBazy::Numer(OpisNumeru opis) {
    opis_ = std::move(opis);
    formy::Obsluz(opis_.czytaj, [this] { BitBtn2Click(); });
    if (opis_.kasowanie)
        pytanie_ = OknoBazy::PytanieKasowania(
            opis_.pytanie, [this] { BitBtn3Click(); }, [this] { opis_.numer->setFocus(Qt::OtherFocusReason); },
            opis_.rozmiarPytania);
}

std::int32_t OknoNumeruBazy::Czytaj(int n) { return OdczytRekorduBazy(true, NumerBazy(), n); }

void OknoNumeruBazy::Przeczytany(int) { opis_.etykiety.Pokaz(Rekord()); }

void OknoNumeruBazy::BitBtn2Click() {
    const PolitykaNumeru& p = opis_.polityka;
    // Unless the confirmation comes up, the number edit gets the focus for the next number.
    struct NaKoniec {
        const OpisNumeru& o;
        bool pytanie = false;
        ~NaKoniec() {
            if (o.polityka.fokusNaNumer && !pytanie) o.numer->setFocus(Qt::OtherFocusReason);
        }
    } naKoniec{opis_};
    if (!SprawdzKase()) {
        if (p.resetBezKasy) opis_.etykiety.Resetuj();
        return;
    }
    const QString tekst = opis_.numer->text();
    const int n = tekst.isEmpty() ? 1 : formy::Calkowita(tekst);
    if (Czytaj(n) != 0) {
        if (p.resetPoBledzie) opis_.etykiety.Resetuj();
        return;
    }
    przeczytany_ = NumerDoKasowania(n);
    Przeczytany(n);
    if (pytanie_) {
        naKoniec.pytanie = true;
        pytanie_->Pokaz();
    }
}

void OknoNumeruBazy::BitBtn3Click() {
    if (!SprawdzKase()) return;
    if (KasaDeleteDbRecord(NumerBazy(), przeczytany_) != 0) return;
    PoKasowaniu();
}

void OknoNumeruBazy::PoKasowaniu() {
    PingKasy();
    opis_.etykiety.Resetuj();
    opis_.numer->setFocus(Qt::OtherFocusReason);
}

}  // namespace bazy
