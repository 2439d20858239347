// Enter in the program's own windows. Every window the start-up creates is shown in turn, with a
// simulated device of its family on the line (printer windows: a VELMIRA printer; register and
// database-file windows: a register with its databases; the others: none, the port closed), and
// Return and keypad Enter are typed into each of its visible, enabled inputs. Where no handler is
// bound to Enter, the key presses no button, triggers no menu item, closes no window, runs
// nothing modally, shows no message, sends not a byte and leaves the input as it was (its text,
// its items, its check, the focus). Where a handler is bound, its row below says what the key
// does there. An editable list gets a text that names no item first, which Enter must neither
// add as an item nor replace.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/message_window.h"
#include "app/settings_window.h"
#include "all_windows_fixture.h"
#include "app/startup.h"
#include "common_ui/common_windows.h"
#include "core/cp1250.h"
#include "core/notify.h"
#include "core/pos_device.h"
#include "core/records.h"
#include "dbfiles_ui/dbfiles_windows.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/grid.h"
#include "forms/text_bridge.h"
#include "forms/window_registry.h"
#include "offline/offline_cashier_editor.h"
#include "offline/offline_discount_editor.h"
#include "offline/offline_goods_editor.h"
#include "offline/offline_goods_group_editor.h"
#include "offline/offline_key_editor.h"
#include "offline/offline_package_editor.h"
#include "offline/offline_payment_form_editor.h"
#include "offline/offline_windows.h"
#include "printer_ui/printer_windows.h"
#include "register_ui/register_windows.h"
#include "sim/register_db_store.h"
#include "sim/register_persona.h"
#include "sim/velmira_printer_settings.h"
#include "support/gui_fixture.h"
#include "velmira/register_info.h"
#include "velmira/velmira_device.h"

namespace {

enum class Rodzina { Bez, Drukarka, Kasa };

struct Okno {
    formy::Formularz* okno;
    Rodzina rodzina;
    std::function<void()> zniszcz;
};

// What the program had done before a key was pressed.
struct Przed {
    std::size_t klikniete, bajty, rozkazy, modalne, okienka, komunikaty, wyjatki;
    QWidget* fokus;
    QString tekst;
    int pozycje;
    bool zaznaczony;
};

using testy::Nazwa;

class KlawiszEnter;

// A handler bound to Enter in one control of one window: what is set before the key, and what
// the key must have done.
struct Powiazanie {
    const char* okno;
    const char* kontrolka;
    std::function<void(KlawiszEnter&, formy::Formularz&)> przygotuj;
    std::function<void(KlawiszEnter&, formy::Formularz&, const Przed&)> sprawdz;
};

// Controls shown only when used (a list laid over a grid cell): how the walk brings each one up.
struct Ukryta {
    const char* okno;
    const char* kontrolka;
    const char* tytulKolumny;  // the grid column whose cell a click lays the list over
};

class KlawiszEnter : public testy::WszystkieOknaZUrzadzeniem {
public:
    // ---- What a row may look at ----
    std::vector<std::string> KliknieteOd(const Przed& p) const {
        return {klikniete_.begin() + static_cast<long>(p.klikniete), klikniete_.end()};
    }
    std::string BajtyOd(const Przed& p) { return Peer().Odebrane().substr(p.bajty); }
    // Mnemonics of the register commands since the key.
    std::vector<std::string> RozkazyOd(const Przed& p) {
        std::vector<std::string> m;
        if (!kasa_) return m;
        Peer().podBlokada([&] {
            const auto& r = kasa_->Rozkazy();
            for (std::size_t i = p.rozkazy; i < r.size(); ++i) m.push_back(r[i].mnemonik);
        });
        return m;
    }
    std::vector<std::string> KomunikatyOd(const Przed& p) {
        std::vector<std::string> t;
        const auto k = komunikaty.Komunikaty();
        for (std::size_t i = p.komunikaty; i < k.size(); ++i) t.push_back(k[i].komunikat + " | " + k[i].sposob);
        return t;
    }
    // Nothing but a key press's own effect: no click, no window closed or run, no message.
    void BezSkutkowUbocznych(formy::Formularz& okno, const Przed& p) {
        EXPECT_EQ(KliknieteOd(p), std::vector<std::string>{});
        EXPECT_TRUE(okno.isVisible()) << "the window closed";
        EXPECT_EQ(modalne.size(), p.modalne);
        EXPECT_EQ(formy::PokazaneKomunikaty().size(), p.okienka);
        EXPECT_EQ(KomunikatyOd(p), std::vector<std::string>{});
        EXPECT_EQ(wyjatki.size(), p.wyjatki);
    }
    static QWidget* Fokus() { return QApplication::focusWidget(); }

protected:
    void SetUp() override {
        // The windows the program's start-up makes, by name, to check the walk covers them all.
        WszystkieOknaZUrzadzeniem::SetUp();
        for (formy::Formularz* o : Okna()) programu_.insert(Nazwa(o));
        ZniszczOkna();
        UstawPowiadomienia(&komunikaty);  // the start-up's message window took the messages
        Utworz();
    }
    void TearDown() override {
        for (auto o = okna_.rbegin(); o != okna_.rend(); ++o) o->zniszcz();
        okna_.clear();
        PosDevice = nullptr;
        urzadzenie_.reset();
        TestOkien::TearDown();
        ModelKasy = {};
        StatusKasy.Wyczysc();
        StatusUrzadzenia.Wyczysc();
    }

    // The windows in the start-up's order, each with the family of the library that registered
    // it.
    void Utworz() {
        formy::WyczyscRejestrOkien();
        std::map<int, Rodzina> rodzina;
        const auto dodaj = [&rodzina](Rodzina r, const std::function<void()>& rejestruj) {
            std::set<int> przed;
            for (const auto& o : formy::OknaStartowe()) przed.insert(o.miejsce);
            rejestruj();
            for (const auto& o : formy::OknaStartowe())
                if (!przed.count(o.miejsce)) rodzina[o.miejsce] = r;
        };
        dodaj(Rodzina::Bez, [] {
            formy::ZarejestrujOkno(0, CommSettings);
            formy::ZarejestrujOkno(2, MessageBlox);
        });
        dodaj(Rodzina::Drukarka, RejestrujOknaDrukarek);
        dodaj(Rodzina::Kasa, RejestrujOknaKasy);
        dodaj(Rodzina::Bez, RejestrujOknaWspolne);
        dodaj(Rodzina::Kasa, RejestrujOknaPlikowBaz);
        dodaj(Rodzina::Bez, RejestrujOknaOffline);
        for (auto& o : formy::OknaStartowe()) okna_.push_back({o.utworz(), rodzina.at(o.miejsce), o.zniszcz});
        formy::WyczyscRejestrOkien();
        // Every click and menu item of every window is recorded.
        for (const Okno& o : okna_) {
            const std::string okno = Nazwa(o.okno);
            for (QAbstractButton* b : o.okno->findChildren<QAbstractButton*>())
                QObject::connect(b, &QAbstractButton::clicked, [this, n = okno + "." + Nazwa(b)] { klikniete_.push_back(n); });
            for (QAction* a : o.okno->findChildren<QAction*>())
                QObject::connect(a, &QAction::triggered, [this, n = okno + "." + Nazwa(a)] { klikniete_.push_back(n); });
        }
    }

    // The device of the family on the line (none: the port closed).
    void Urzadzenia(Rodzina r) {
        if (r == obecna_) return;
        obecna_ = r;
        PosDevice = nullptr;
        urzadzenie_.reset();
        kasa_.reset();
        switch (r) {
            case Rodzina::Bez:
                PortKomunikacyjny.Close();
                // The offline editors and lists work for the model chosen offline.
                ModelKasy = {};
                ModelKasy.TypKasy = 5;
                ModelKasy.LiczbaKlawiszySkrotu = 60;
                ModelKasy.NazwaModeluOffline = "Lirso 2.01 Plus";
                break;
            case Rodzina::Drukarka: {
                auto d = std::make_shared<sim::DrukarkaVelmiraZUstawieniami>();
                Urzadzenie(d, 0);
                StatusUrzadzenia[0] = d->model;
                StatusUrzadzenia[1] = d->wersja;
                StatusUrzadzenia[30] = "VELMIRA";
                urzadzenie_ = std::make_unique<VlmraPrtoDev>();
                PosDevice = urzadzenie_.get();
                break;
            }
            case Rodzina::Kasa:
                ModelKasy = {};
                StatusKasy.Wyczysc();
                kasa_ = std::make_shared<sim::PersonaKasy>(5);
                sim::DodajBazeDanych(*kasa_);
                Urzadzenie(kasa_, 2);
                OdczytajInformacjeKasy();
                break;
        }
        komunikaty.Czysc();
    }

    // The inputs of a window the person can reach: visible, enabled, taking the focus. Push
    // buttons, tool buttons and the parts of a control (a list's edit, a grid's header) are not.
    static std::vector<QWidget*> Wejscia(formy::Formularz& okno) {
        std::vector<QWidget*> w;
        for (QWidget* k : okno.findChildren<QWidget*>()) {
            if (!k->isVisible() || !k->isEnabled() || k->focusPolicy() == Qt::NoFocus) continue;
            QWidget* rodzic = k->parentWidget();
            if (qobject_cast<QComboBox*>(rodzic) || qobject_cast<QAbstractSpinBox*>(rodzic) ||
                qobject_cast<QHeaderView*>(k))
                continue;
            if (qobject_cast<QAbstractButton*>(k)) {
                if (qobject_cast<QCheckBox*>(k) || qobject_cast<QRadioButton*>(k)) w.push_back(k);
                continue;
            }
            if (qobject_cast<QLineEdit*>(k) || qobject_cast<QComboBox*>(k) || qobject_cast<QAbstractSpinBox*>(k) ||
                qobject_cast<QPlainTextEdit*>(k) || qobject_cast<QTextEdit*>(k) || qobject_cast<formy::WidokSiatki*>(k))
                w.push_back(k);
        }
        return w;
    }

    Przed Stan(QWidget* w) {
        Przed p{};
        p.klikniete = klikniete_.size();
        p.bajty = PortKomunikacyjny.IsOpen() ? Peer().Odebrane().size() : 0;
        if (kasa_) Peer().podBlokada([&] { p.rozkazy = kasa_->Rozkazy().size(); });
        p.modalne = modalne.size();
        p.okienka = formy::PokazaneKomunikaty().size();
        p.komunikaty = komunikaty.Komunikaty().size();
        p.wyjatki = wyjatki.size();
        p.fokus = Fokus();
        p.tekst = formy::TekstKontrolki(w);
        if (auto* c = qobject_cast<QComboBox*>(w)) p.pozycje = c->count();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) p.zaznaczony = b->isChecked();
        return p;
    }

    static void Nacisnij(Qt::Key k) {
        QTest::keyClick(Fokus(), k, k == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QApplication::processEvents();
    }

    // One key in one input; false when the input could not be reached.
    bool Wejscie(formy::Formularz& okno, QWidget* w, Qt::Key k, const Powiazanie* p) {
        if (!okno.isVisible()) Pokaz(okno);
        if (!w->isVisible() || !w->isEnabled()) return false;  // an earlier key's handler hid it
        w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        if (!okno.isVisible()) {  // leaving the previous input closed the window (a silent device)
            ADD_FAILURE() << Nazwa(&okno) << " closed when " << Nazwa(w) << " got the focus";
            return false;
        }
        if (p && p->przygotuj) p->przygotuj(*this, okno);
        QWidget* f = Fokus();
        if (!f || (f != w && !w->isAncestorOf(f))) {
            ADD_FAILURE() << Nazwa(&okno) << "." << Nazwa(w) << " does not take the focus (" << Nazwa(f) << " has it)";
            return false;
        }
        // An editable list: a typed text that names no item.
        auto* lista = qobject_cast<QComboBox*>(w);
        const QString tekstListy = lista ? lista->currentText() : QString();
        if (lista && lista->isEditable() && !p) lista->setEditText(tekstListy + "9");
        const Przed przed = Stan(w);
        Nacisnij(k);
        if (p) {
            p->sprawdz(*this, okno, przed);
        } else if (auto* s = qobject_cast<formy::WidokSiatki*>(w)) {
            Siatka(okno, *s, k, przed);
        } else {
            BezSkutkowUbocznych(okno, przed);
            if (PortKomunikacyjny.IsOpen()) {
                EXPECT_EQ(BajtyOd(przed), "") << "sent to the device";
            }
            EXPECT_EQ(Fokus(), przed.fokus) << "the focus moved to " << Nazwa(Fokus());
            EXPECT_EQ(formy::TekstKontrolki(w), przed.tekst);
            if (lista) {
                EXPECT_EQ(lista->count(), przed.pozycje) << "an item was added";
            }
            if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                EXPECT_EQ(b->isChecked(), przed.zaznaczony);
            }
        }
        if (lista && lista->isEditable() && !p) lista->setEditText(tekstListy);
        return true;
    }

    // Enter in a grid edits the cell in place: it opens the editor of an editable cell and, in
    // the editor, closes it with the cell as it was; in a read-only statistics column it says so.
    void Siatka(formy::Formularz& okno, formy::WidokSiatki& s, Qt::Key k, const Przed& przed) {
        const int kolumna = s.BiezacaKolumna(), wiersz = s.BiezacyWiersz();
        const bool statystyka = kolumna >= 0 && s.Model()->Rodzaj(kolumna).tylkoDoOdczytu;
        EXPECT_EQ(KliknieteOd(przed), std::vector<std::string>{});
        EXPECT_TRUE(okno.isVisible());
        EXPECT_EQ(modalne.size(), przed.modalne);
        if (PortKomunikacyjny.IsOpen()) {
            EXPECT_EQ(BajtyOd(przed), "");
        }
        if (statystyka) {
            EXPECT_FALSE(s.Edytuje());
            EXPECT_EQ(KomunikatyOd(przed),
                      std::vector<std::string>{"Pole tylko do odczytu! | Brak możliwości edycji statystyk."_w});
            return;
        }
        EXPECT_EQ(KomunikatyOd(przed), std::vector<std::string>{});
        if (wiersz < 0) return;
        const std::string komorka = s.Model()->Komorka(wiersz, kolumna);
        EXPECT_TRUE(s.Edytuje()) << "Enter opens the cell's editor";
        Nacisnij(k);
        EXPECT_FALSE(s.Edytuje()) << "Enter in the editor closes it";
        EXPECT_EQ(s.Model()->Komorka(wiersz, kolumna), komorka);
        EXPECT_EQ(KliknieteOd(przed), std::vector<std::string>{});
        EXPECT_TRUE(okno.isVisible());
    }

    // Walks every input of the window with both keys; the number of inputs walked.
    int Przejdz(Okno& o, const std::vector<Powiazanie>& powiazania, const std::vector<Ukryta>& ukryte,
                std::set<std::string>& sprawdzone) {
        Urzadzenia(o.rodzina);
        if (const auto otworz = kOtwarcie().find(Nazwa(o.okno)); otworz != kOtwarcie().end()) otworz->second();
        Pokaz(*o.okno);
        if (!o.okno->isVisible()) {
            ADD_FAILURE() << Nazwa(o.okno) << " did not stay open";
            return 0;
        }
        std::vector<std::pair<QWidget*, const Powiazanie*>> wejscia;
        for (QWidget* w : Wejscia(*o.okno)) {
            const Powiazanie* p = nullptr;
            for (const auto& r : powiazania)
                if (Nazwa(o.okno) == r.okno && Nazwa(w) == r.kontrolka) p = &r;
            wejscia.push_back({w, p});
        }
        int liczba = 0;
        for (auto [w, p] : wejscia) {
            SCOPED_TRACE(Nazwa(o.okno) + "." + Nazwa(w));
            bool dotarl = false;
            for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter}) {
                SCOPED_TRACE(k == Qt::Key_Return ? "Return" : "keypad Enter");
                // A grid walks a plain cell and a read-only one.
                if (auto* s = qobject_cast<formy::WidokSiatki*>(w)) {
                    for (int c : KolumnySiatki(*s)) {
                        s->UstawBiezaca(0, c);
                        dotarl |= Wejscie(*o.okno, w, k, p);
                    }
                    continue;
                }
                dotarl |= Wejscie(*o.okno, w, k, p);
            }
            if (dotarl) ++liczba;
            if (p) sprawdzone.insert(std::string(p->okno) + "." + p->kontrolka);
        }
        for (const Ukryta& u : ukryte) {
            if (Nazwa(o.okno) != u.okno) continue;
            SCOPED_TRACE(std::string(u.okno) + "." + u.kontrolka);
            auto* s = o.okno->findChild<formy::WidokSiatki*>("StringGrid1");
            auto* lista = o.okno->findChild<QComboBox*>(u.kontrolka);
            const int c = s && lista ? s->Model()->KolumnaTytulu(u.tytulKolumny) : -1;
            if (c < 0) {
                ADD_FAILURE() << "no grid, list or column " << u.tytulKolumny;
                continue;
            }
            for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter}) {
                s->Model()->UstawKomorke(0, c, "");
                const QModelIndex i = s->Model()->index(0, c);
                s->scrollTo(i);
                QTest::mouseClick(s->viewport(), Qt::LeftButton, {}, s->visualRect(i).center());
                QApplication::processEvents();
                if (!lista->isVisible() || Fokus() != lista) {
                    ADD_FAILURE() << "a click on the cell does not lay the list over it";
                    continue;
                }
                const Przed przed = Stan(lista);
                Nacisnij(k);
                BezSkutkowUbocznych(*o.okno, przed);
                EXPECT_FALSE(lista->isVisible()) << "Enter hides the list";
                EXPECT_EQ(Fokus(), s) << "and gives the focus back to the grid";
                EXPECT_EQ(s->Model()->Komorka(0, c), formy::ZQt(lista->itemText(0))) << "and writes the item";
            }
            ++liczba;
            sprawdzone.insert(std::string(u.okno) + "." + u.kontrolka);
        }
        o.okno->hide();
        QApplication::processEvents();
        return liczba;
    }

    // Column 0 and the first read-only column of a grid.
    static std::vector<int> KolumnySiatki(formy::WidokSiatki& s) {
        std::vector<int> k;
        if (s.Model()->LiczbaKolumn() == 0 || s.Model()->LiczbaWierszy() == 0) return k;
        k.push_back(0);
        for (int c = 1; c < s.Model()->LiczbaKolumn(); ++c)
            if (s.Model()->Rodzaj(c).tylkoDoOdczytu) {
                k.push_back(c);
                break;
            }
        return k;
    }

    // The opening steps the main windows run before showing these windows, where those steps
    // make the inputs (the offline editors' columns for the model).
    static const std::map<std::string, std::function<void()>>& kOtwarcie() {
        static const std::map<std::string, std::function<void()>> m = {
            {"Form67", [] { Form67->Otworz(); }}, {"Form68", [] { Form68->Otworz(); }},
            {"Form69", [] { Form69->Otworz(); }}, {"Form70", [] { Form70->Otworz(); }},
            {"Form71", [] { Form71->Otworz(); }}, {"Form72", [] { Form72->Otworz(); }},
            {"Form73", [] { Form73->Otworz(); }},
        };
        return m;
    }

    std::vector<Okno> okna_;
    std::set<std::string> programu_;

private:
    std::vector<std::string> klikniete_;
    std::optional<Rodzina> obecna_;
    std::unique_ptr<CPosDevice> urzadzenie_;
    std::shared_ptr<sim::PersonaKasy> kasa_;
};

// ---- The rows: where a handler is bound to Enter ----

const std::set<std::string> kOdczyty = {"$c", "$r", "$b", "$w", "$z"};

// The register got only requests that read.
void TylkoOdczyty(KlawiszEnter& t, const Przed& p) {
    for (const auto& m : t.RozkazyOd(p)) EXPECT_TRUE(kOdczyty.count(m)) << "the register got " << m;
}

// The error lists look the typed number up; only the cash registers' list of model 7 puts the
// next number into the edit half a second later.
Powiazanie WykazBledow(const char* okno, const char* numer, const char* nastepny) {
    return {okno, "Edit1",
            [numer](KlawiszEnter&, formy::Formularz& o) { o.findChild<QLineEdit*>("Edit1")->setText(numer); },
            [numer, nastepny](KlawiszEnter& t, formy::Formularz& o, const Przed& p) {
                t.BezSkutkowUbocznych(o, p);
                EXPECT_FALSE(o.findChild<QPlainTextEdit*>("Memo1")->toPlainText().trimmed().isEmpty())
                    << "the look-up shows the error's text";
                auto* e = o.findChild<QLineEdit*>("Edit1");
                if (nastepny) {
                    EXPECT_TRUE(QTest::qWaitFor([&] { return e->text() == nastepny; }, 5000)) << e->text().toStdString();
                } else {
                    QTest::qWait(700);
                    EXPECT_EQ(e->text(), numer);
                }
                EXPECT_EQ(t.Fokus(), e);
            }};
}

// Enter moves the focus on to the named control; leaving the number edit this way runs its exit
// handler, which loads the record (reads only).
Powiazanie FokusNa(const char* okno, const char* kontrolka, const char* cel, std::vector<std::string> rozkazy) {
    return {okno, kontrolka, {},
            [cel, rozkazy](KlawiszEnter& t, formy::Formularz& o, const Przed& p) {
                t.BezSkutkowUbocznych(o, p);
                EXPECT_EQ(Nazwa(t.Fokus()), cel);
                EXPECT_EQ(t.RozkazyOd(p), rozkazy);
                TylkoOdczyty(t, p);
            }};
}

// A radio button's key-up handler runs on the release of any key, Enter too: the payment-form
// list follows the status.
Powiazanie StatusKlawisza(const char* opcja, bool konczy) {
    return {"Form42_jx", opcja,
            [opcja](KlawiszEnter&, formy::Formularz& o) {
                o.findChild<QRadioButton*>(opcja)->setChecked(true);
                o.findChild<QComboBox*>("ComboBox1")->setEnabled(std::string(opcja) != "RadioButton1");
            },
            [konczy](KlawiszEnter& t, formy::Formularz& o, const Przed& p) {
                t.BezSkutkowUbocznych(o, p);
                EXPECT_EQ(t.BajtyOd(p), "");
                EXPECT_EQ(o.findChild<QComboBox*>("ComboBox1")->isEnabled(), konczy);
            }};
}

std::vector<Powiazanie> Powiazania() {
    const std::vector<std::string> wczytanie = {"$c", "$r"};
    return {
        WykazBledow("Form15", "12", nullptr),
        WykazBledow("Form24", "60", nullptr),
        WykazBledow("Form24_jx", "79", "80"),
        // The goods read dialog reads the typed record; the register has none there, which the
        // read tells, and the close button gets the focus.
        {"Form29", "Edit1", [](KlawiszEnter&, formy::Formularz& o) { o.findChild<QLineEdit*>("Edit1")->setText("1"); },
         [](KlawiszEnter& t, formy::Formularz& o, const Przed& p) {
             EXPECT_EQ(t.KliknieteOd(p), std::vector<std::string>{});
             EXPECT_TRUE(o.isVisible());
             EXPECT_EQ(t.RozkazyOd(p), (std::vector<std::string>{"$c", "$b"}));
             EXPECT_EQ(t.KomunikatyOd(p).size(), 1u);
             EXPECT_EQ(Nazwa(t.Fokus()), "BitBtn1");
         }},
        // The goods program dialog binds nothing to Enter in its number: a number left once
        // (its slot loaded) and come back to is neither loaded again nor programmed, and stays as
        // typed, the focus in it.
        {"Form28", "Edit1",
         [](KlawiszEnter&, formy::Formularz& o) {
             auto* numer = o.findChild<QLineEdit*>("Edit1");
             numer->setText("6");
             o.findChild<QLineEdit*>("Edit2")->setFocus(Qt::TabFocusReason);
             QApplication::processEvents();
             numer->setFocus(Qt::TabFocusReason);
             QApplication::processEvents();
         },
         [](KlawiszEnter& t, formy::Formularz& o, const Przed& p) {
             t.BezSkutkowUbocznych(o, p);
             EXPECT_EQ(t.RozkazyOd(p), std::vector<std::string>{});
             EXPECT_EQ(t.BajtyOd(p), "");
             EXPECT_EQ(Nazwa(t.Fokus()), "Edit1");
             EXPECT_EQ(o.findChild<QLineEdit*>("Edit1")->text(), "6");
         }},
        FokusNa("Form36", "Edit1", "BitBtn2", wczytanie),
        FokusNa("Form30", "Edit1", "BitBtn2", wczytanie),
        FokusNa("Form33", "Edit1", "BitBtn2", wczytanie),
        FokusNa("Form45", "Edit1", "BitBtn2", wczytanie),
        FokusNa("Form60", "Edit1", "BitBtn2", wczytanie),
        FokusNa("Form39", "Edit1", "BitBtn2", wczytanie),
        FokusNa("Form44", "Edit1", "BitBtn2", {}),
        FokusNa("Form64", "Edit1", "BitBtn2", {}),
        FokusNa("Form42", "Edit1", "Edit2", wczytanie),
        FokusNa("Form42", "Edit2", "BitBtn2", {"$b"}),  // its exit looks the goods name up
        StatusKlawisza("RadioButton1", true),
        StatusKlawisza("RadioButton2", false),
    };
}

const std::vector<Ukryta> kUkryte = {
    {"Form67", "ListaLiterPTU", "PTU"},
    {"Form67", "ListaZeroJeden", "C.SZT."},
};

TEST_F(KlawiszEnter, EnterDoesOnlyWhatIsBoundInEveryWindow) {
    const auto powiazania = Powiazania();
    std::set<std::string> sprawdzone, przejrzane;
    int okna = 0, wejscia = 0;
    std::ostringstream spis;
    // Family by family, so each device goes on the line once.
    for (Rodzina r : {Rodzina::Drukarka, Rodzina::Kasa, Rodzina::Bez})
        for (Okno& o : okna_) {
            if (o.rodzina != r) continue;
            const int n = Przejdz(o, powiazania, kUkryte, sprawdzone);
            przejrzane.insert(Nazwa(o.okno));
            ++okna;
            wejscia += n;
            spis << Nazwa(o.okno) << ":" << n << " ";
        }
    std::cout << okna << " windows, " << wejscia << " inputs: " << spis.str() << "\n";
    EXPECT_EQ(przejrzane, programu_) << "the walk covers every window the start-up makes";
    for (const auto& r : powiazania)
        EXPECT_TRUE(sprawdzone.count(std::string(r.okno) + "." + r.kontrolka))
            << r.okno << "." << r.kontrolka << " was never reached";
    for (const auto& u : kUkryte)
        EXPECT_TRUE(sprawdzone.count(std::string(u.okno) + "." + u.kontrolka)) << u.okno << "." << u.kontrolka;
}

}  // namespace
