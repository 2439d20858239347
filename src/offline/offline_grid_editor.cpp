#include "offline/offline_grid_editor.h"

#include <QHeaderView>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <memory>

#include "core/cp1250.h"
#include "core/notify.h"
#include "core/records.h"
#include "dbfiles/database_file.h"
#include "dbfiles/worker_result.h"
#include "forms/colours.h"
#include "forms/controls.h"
#include "forms/drop_down_list.h"
#include "forms/file_flows.h"
#include "forms/handlers.h"
#include "platform/whole_file.h"

namespace {
constexpr std::uint32_t kKolorTytulow = 15383225;  // RGB(185, 186, 234)
constexpr std::uint32_t kTloStatystyk = 15788520;  // RGB(232, 233, 240)
constexpr int kKrokPaska = 64;
constexpr std::size_t kBlokZapisu = 64 * 1024;
}  // namespace

OpisEdytoraOffline OpisEdytoraOffline::Maly(const char* nazwa, const char* tytul, const char* naglowek,
                                            int szerSiatki, int wiersze) {
    constexpr int kMargines = 15;
    constexpr int kWysokoscWiersza = 18;
    constexpr int kOdstep = 8;
    const int wysSiatki = (wiersze + 1) * kWysokoscWiersza + 4;
    const int szerokosc = szerSiatki + 2 * kMargines;
    OpisEdytoraOffline o{nazwa, tytul, naglowek};
    o.wiersze = wiersze;
    o.siatka = {kMargines, 40, szerSiatki, wysSiatki};
    o.pasek = {kMargines, o.siatka.bottom() + 9, szerSiatki, 8};
    o.yPrzyciskow = o.pasek.bottom() + 14;
    o.rozmiar = {szerokosc, o.yPrzyciskow + 25 + 12};
    // Save and clear at the left, close at the right; narrower on a narrow grid.
    const int szerPrzycisku = std::min(90, (szerSiatki - 2 * kOdstep) / 3);
    o.szerZapisz = o.szerWyczysc = szerPrzycisku;
    o.szerZamknij = std::min(75, szerPrzycisku);
    o.xZapisz = kMargines;
    o.xWyczysc = kMargines + o.szerZapisz + kOdstep;
    o.xZamknij = szerokosc - kMargines - o.szerZamknij;
    return o;
}

formy::ListaNadKomorka::Zamiana KodyPozycji(std::vector<std::string> kody) {
    auto k = std::make_shared<const std::vector<std::string>>(std::move(kody));
    return {.pozycjaKomorki =
                [k](const formy::ListaRozwijana&, const std::string& komorka) {
                    const auto it = std::find(k->begin(), k->end(), komorka);
                    return it == k->end() ? -1 : static_cast<int>(it - k->begin());
                },
            .tekstKomorki =
                [k](const formy::ListaRozwijana&, int pozycja) {
                    return pozycja >= 0 && pozycja < static_cast<int>(k->size()) ? (*k)[static_cast<std::size_t>(pozycja)]
                                                                                 : std::string();
                }};
}

void KomorkiDoPol(const PolaTytulow& pola, const formy::ModelSiatki::Wiersz& wiersz,
                  const std::vector<std::string>& tytuly, std::span<std::string> rekord) {
    for (const auto& [tytul, pole] : pola) rekord[pole].clear();
    for (std::size_t k = 0; k < tytuly.size() && k < wiersz.size(); ++k) {
        const auto p = pola.find(tytuly[k]);
        if (p != pola.end()) rekord[p->second] = wiersz[k];
    }
}

EdytorBazyOffline::EdytorBazyOffline(const OpisEdytoraOffline& opis)
    : Formularz(opis.nazwa, opis.tytul, opis.rozmiar, {.bezRamki = true}) {
    Image1 = formy::Obraz(this, "Image1", {0, 0, opis.rozmiar.width(), opis.rozmiar.height()}, QColor(236, 236, 244),
                          QColor(200, 202, 226));
    Label1 = formy::Etykieta(this, "Label1", 7, 10, QString::fromUtf8(opis.naglowek));
    QFont f("Arial");
    f.setBold(true);
    Label1->setFont(f);
    Label1->adjustSize();
    formy::UstawKolorTekstu(Label1, formy::clBlack);
    formy::Siatka(this, KV(StringGrid1), opis.siatka,
                  {.kolumny = {},
                   .wiersze = opis.wiersze,
                   .kolorTytulow = kKolorTytulow,
                   .zakres = true,
                   .tekstWRogu = opis.tekstWRogu});
    // The column widths are those of the editors' 8-point grid text: at the window's larger text
    // a 13-digit bar code would not fit its column, nor "KWOTA Z TRANSAKCJI" its title. The
    // titles are set apart, as the header does not take the view's font.
    QFont g = StringGrid1->font();
    g.setPointSize(8);
    StringGrid1->setFont(g);
    StringGrid1->horizontalHeader()->setFont(g);
    ProgressBar1 = formy::PasekPostepu(this, "ProgressBar1", opis.pasek);
    const int y = opis.yPrzyciskow;
    BitBtn3 = formy::Przycisk(this, "BitBtn3", {opis.xZapisz, y, opis.szerZapisz, 25}, "", QStyle::SP_DialogSaveButton);
    BitBtn2 = formy::Przycisk(this, "BitBtn2", {opis.xWyczysc, y, opis.szerWyczysc, 25}, "",
                              QStyle::SP_DialogResetButton);
    BitBtn1 = formy::Przycisk(this, "BitBtn1", {opis.xZamknij, y, opis.szerZamknij, 25}, "",
                              QStyle::SP_DialogCloseButton);
    BitBtn3->setToolTip("Zapisz do pliku");
    BitBtn2->setToolTip("Wyczyść tabelę");
    BitBtn1->setToolTip("Zamknij");

    pasek_ = std::make_unique<formy::PostepPaska>(ProgressBar1);
    operacja_.Blokuj({BitBtn3});
    operacja_.DokonczPrzyKoncu();  // a save asked for ends whole, also when the program ends meanwhile
    formy::Obsluz(BitBtn1, [this] { close(); });
    formy::Obsluz(BitBtn2, [this] { WyczyscSiatke(); });
    formy::Obsluz(BitBtn3, [this] { Zapisz(); });
    connect(StringGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& biezaca) { PoZmianieKomorki(biezaca); });
    formy::ModelSiatki* m = StringGrid1->Model();
    connect(m, &QAbstractItemModel::dataChanged, this, [this] { Zmiana(); });
    connect(m, &QAbstractItemModel::rowsInserted, this, [this] { Zmiana(); });
    connect(m, &QAbstractItemModel::rowsRemoved, this, [this] { Zmiana(); });
    connect(m, &QAbstractItemModel::modelReset, this, [this] { Zmiana(); });
    StringGrid1->installEventFilter(this);
}

EdytorBazyOffline::~EdytorBazyOffline() = default;

void EdytorBazyOffline::FormShow() { WyczyscSiatke(); }

void EdytorBazyOffline::WyczyscSiatke() {
    StringGrid1->Model()->Wyczysc();
    zapisane_ = zmiany_;
}

void EdytorBazyOffline::Zmiana() {
    if (!domyslnaStatystyka_) ++zmiany_;
}

bool EdytorBazyOffline::Niezapisane() const {
    if (zmiany_ == zapisane_) return false;
    const auto& dane = StringGrid1->Model()->Dane();
    for (const Wiersz& w : dane)
        for (std::size_t k = 0; k < w.size(); ++k)
            if (!w[k].empty() && !KolumnaStatystyki(static_cast<int>(k))) return true;
    return false;
}

int EdytorBazyOffline::PoliczWiersze() const {
    int n = 0;
    for (const auto& w : StringGrid1->Model()->Dane())
        if (!w.empty() && !w[0].empty()) ++n;
    return n;
}

const kv::plik::UkladLinii* EdytorBazyOffline::UkladZapisu() const {
    return kv::plik::UkladLiniiDla(RodzajBazy(), ModelKasy.TypKasy);
}

std::vector<int> EdytorBazyOffline::WierszeDoZapisu(const std::vector<Wiersz>& dane) const {
    // A record's place in the file is its row: every row up to the last one whose first column
    // is filled, empty rows between included, so a filled row after a gap is not lost.
    int ostatni = -1;
    for (int i = 0; i < static_cast<int>(dane.size()); ++i)
        if (!dane[static_cast<std::size_t>(i)].empty() && !dane[static_cast<std::size_t>(i)][0].empty()) ostatni = i;
    std::vector<int> ktore(static_cast<std::size_t>(ostatni + 1));
    for (int i = 0; i <= ostatni; ++i) ktore[static_cast<std::size_t>(i)] = i;
    return ktore;
}

std::string EdytorBazyOffline::LiniaRekordu(const kv::plik::UkladLinii& uklad,
                                           std::span<const std::string> rekord) const {
    return kv::plik::LiniaPliku(uklad, rekord);
}

void EdytorBazyOffline::SprawdzWiersze(const std::vector<Wiersz>&, const std::vector<std::string>&,
                                       const std::vector<int>&) const {}

void EdytorBazyOffline::UstawStatystyki(std::map<std::string, std::string, std::less<>> domyslne) {
    domyslneStatystyk_ = std::move(domyslne);
    std::map<std::string, formy::RodzajKolumny, std::less<>> rodzaje;
    for (const auto& [tytul, tekst] : domyslneStatystyk_)
        rodzaje[tytul] = {.tylkoDoOdczytu = true, .tlo = kTloStatystyk};
    StringGrid1->Model()->UstawRodzaje(std::move(rodzaje));
}

bool EdytorBazyOffline::KolumnaStatystyki(int kolumna) const {
    return kolumna >= 0 && domyslneStatystyk_.count(StringGrid1->Model()->Tytul(kolumna)) > 0;
}

formy::ListaRozwijana* EdytorBazyOffline::Lista(const char* nazwa, const QStringList& pozycje,
                                                std::vector<std::string> tytuly,
                                                formy::ListaNadKomorka::Zamiana zamiana) {
    auto* lista = formy::Lista(this, nazwa, {}, false, pozycje);
    lista->hide();
    new formy::ListaNadKomorka(StringGrid1, lista, std::move(tytuly), std::move(zamiana));
    return lista;
}

void EdytorBazyOffline::PoZmianieKomorki(const QModelIndex& biezaca) {
    if (!biezaca.isValid()) return;
    auto* m = StringGrid1->Model();
    const auto d = domyslneStatystyk_.find(m->Tytul(biezaca.column()));
    if (d != domyslneStatystyk_.end() && m->Komorka(biezaca.row(), biezaca.column()).empty()) {
        domyslnaStatystyka_ = true;
        m->UstawKomorke(biezaca.row(), biezaca.column(), d->second);
        domyslnaStatystyka_ = false;
    }
}

bool EdytorBazyOffline::eventFilter(QObject* o, QEvent* e) {
    if (o == StringGrid1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        switch (k->key()) {
            case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_Shift:
            case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
                break;
            default:
                if (KolumnaStatystyki(StringGrid1->BiezacaKolumna())) {
                    PokazBlad("Pole tylko do odczytu!"_w, "Brak możliwości edycji statystyk."_w);
                    // A key that would type into the cell or open its editor ends here, so the
                    // view does not try to edit a cell it may not (Qt reports each such try);
                    // the others (Page Down, Home, Ctrl+C) still move and copy.
                    const bool pisze = !k->text().isEmpty() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
                    const bool edytuje = k->key() == Qt::Key_F2 || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter ||
                                         k->key() == Qt::Key_Delete || k->key() == Qt::Key_Backspace;
                    if (pisze || edytuje) return true;
                }
        }
    }
    return Formularz::eventFilter(o, e);
}

void EdytorBazyOffline::Zapisz() {
    if (!formy::BezPracyBazy()) return;  // one database worker at a time
    {
        const auto& dane = StringGrid1->Model()->Dane();
        SprawdzWiersze(dane, StringGrid1->Model()->Tytuly(), WierszeDoZapisu(dane));
    }
    const auto plik = formy::PlikDoZapisuW("BAZY", formy::Nadpisanie::Zapytaj, this);
    if (!plik) return;  // cancelled, or the existing file is to stay
    NazwaPliku = *plik;

    // The worker gets copies: edits made while it writes do not reach the file.
    auto dane = KopiaDoZapisu();
    auto tytuly = std::make_shared<const std::vector<std::string>>(StringGrid1->Model()->Tytuly());
    auto ktore = std::make_shared<const std::vector<int>>(WierszeDoZapisu(*dane));
    const kv::plik::UkladLinii* uklad = UkladZapisu();
    auto wyjscie = std::make_shared<PlikZapisywanyCaly>(NazwaPliku);
    if (!wyjscie->Otworz()) {
        PokazBlad(kBladZapisuPliku, "");
        return;
    }
    pasek_->Maksimum(static_cast<int>(ktore->size()));  // PoliczWiersze() unless a gap is written
    auto wynik = std::make_shared<WynikZapisu>(WynikZapisu::Blad);
    const bool ruszyl = operacja_.Uruchom(
        [this, dane, tytuly, ktore, uklad, wyjscie, wynik, nazwa = ModelKasy.NazwaModeluOffline]() mutable {
            *wynik = ZapiszPlikBazyOffline(*wyjscie, *dane, *tytuly, *ktore, uklad, nazwa, *pasek_);
            dane.reset();  // the copy's buffer is free for the next save
        },
        [this, wynik, stan = zmiany_] {
            // The file holds the grid as it was copied; an edit made during the save is still unsaved.
            if (*wynik == WynikZapisu::Zapisany) zapisane_ = stan;
            if (*wynik == WynikZapisu::Blad) PokazBlad(kBladZapisuPliku, "");
        });
    if (!ruszyl) wyjscie->Porzuc();
}

std::shared_ptr<const std::vector<EdytorBazyOffline::Wiersz>> EdytorBazyOffline::KopiaDoZapisu() {
    // A buffer a worker still holds is left to it and a new one started.
    if (!kopia_ || kopia_.use_count() > 1) {
        kopia_ = std::make_shared<std::vector<Wiersz>>();
        zapasWierszy_.clear();
    }
    const std::vector<Wiersz>& dane = StringGrid1->Model()->Dane();
    std::vector<Wiersz>& kopia = *kopia_;
    // Rows are moved between the copy and the spare rows, so their texts keep their memory
    // whichever way the number of rows changes; assigning a row then reuses it.
    while (kopia.size() > dane.size()) {
        zapasWierszy_.push_back(std::move(kopia.back()));
        kopia.pop_back();
    }
    kopia.reserve(dane.size());
    while (kopia.size() < dane.size() && !zapasWierszy_.empty()) {
        kopia.push_back(std::move(zapasWierszy_.back()));
        zapasWierszy_.pop_back();
    }
    kopia.resize(dane.size());
    for (std::size_t i = 0; i < dane.size(); ++i) kopia[i] = dane[i];
    return kopia_;
}

EdytorBazyOffline::WynikZapisu EdytorBazyOffline::ZapiszPlikBazyOffline(
    PlikZapisywanyCaly& plik, const std::vector<Wiersz>& dane, const std::vector<std::string>& tytuly,
    const std::vector<int>& ktore, const kv::plik::UkladLinii* uklad, const std::string& nazwaModelu,
    kv::Postep& pasek) const {
    // Lines are gathered and written in blocks: a call per line would cost a system call per
    // row. The file replaces the old one only at the commit, so a failed block loses nothing.
    std::string blok = kv::plik::NaglowekPliku(nazwaModelu);
    blok.reserve(kBlokZapisu + 4096);
    const int n = static_cast<int>(ktore.size());
    for (int i = 0; i < n; ++i) {
        if (ZatrzymanieZadane()) {
            plik.Porzuc();
            pasek.Pozycja(0);
            return WynikZapisu::Zatrzymany;
        }
        if (uklad) {
            const std::span<std::string> rekord = uklad->rekord->rekord();
            WierszDoRekordu(dane[static_cast<std::size_t>(ktore[static_cast<std::size_t>(i)])], tytuly, rekord);
            blok += LiniaRekordu(*uklad, rekord);
            if (blok.size() >= kBlokZapisu) {
                if (!plik.Dopisz(blok)) {
                    pasek.Pozycja(0);
                    return WynikZapisu::Blad;
                }
                blok.clear();
            }
        }
        if ((i + 1) % kKrokPaska == 0 || i + 1 == n) pasek.Pozycja(i + 2);
    }
    pasek.Pozycja(0);
    return plik.Dopisz(blok) && plik.Zatwierdz() ? WynikZapisu::Zapisany : WynikZapisu::Blad;
}
