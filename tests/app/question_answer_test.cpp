// What the answer to a question inside a window sends: every question of the program (delete,
// statistics, service jumper, repeat of the VAT rates, fiscalisation, the service-date messages)
// is brought up as a person brings it up, a field behind it is changed while it is up, and then
// it is answered: what goes out is what the window shows when the answer is given, never what
// its fields held when the question was asked. Each window with a question has its row.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/startup.h"
#include "common_ui/common_windows.h"
#include "core/cp1250.h"
#include "core/records.h"
#include "dbfiles_ui/database_program_dialog.h"
#include "dbfiles_ui/register_dialog_fixture.h"
#include "forms/question_box.h"
#include "forms/window_registry.h"
#include "korvan/frame.h"
#include "korvan/records.h"
#include "offline/offline_windows.h"
#include "printer_ui/fiscalisation_dialog.h"
#include "printer_ui/korvan_main_window.h"
#include "printer_ui/korvan_service_date_dialog.h"
#include "printer_ui/printer_windows.h"
#include "printer_ui/service_date_dialog.h"
#include "printer_ui/vat_rates_dialog.h"
#include "printer_ui/velmira_main_window.h"
#include "register_ui/databases/cashier_delete_dialog.h"
#include "register_ui/databases/cashier_program_dialog.h"
#include "register_ui/databases/discount_delete_dialog.h"
#include "register_ui/databases/discount_program_dialog.h"
#include "register_ui/databases/driver_delete_dialog.h"
#include "register_ui/databases/goods_delete_dialog.h"
#include "register_ui/databases/goods_group_delete_dialog.h"
#include "register_ui/databases/goods_group_program_dialog.h"
#include "register_ui/databases/goods_program_dialog.h"
#include "register_ui/databases/key_delete_dialog.h"
#include "register_ui/databases/package_delete_dialog.h"
#include "register_ui/databases/package_program_dialog.h"
#include "register_ui/databases/parking_ticket_delete_dialog.h"
#include "register_ui/databases/payment_form_delete_dialog.h"
#include "register_ui/databases/payment_form_program_dialog.h"
#include "register_ui/databases/volo_discount_delete_dialog.h"
#include "register_ui/databases/volo_discount_program_dialog.h"
#include "register_ui/databases/volo_goods_delete_dialog.h"
#include "register_ui/register_service_date_dialog.h"
#include "register_ui/register_vat_rates_dialog.h"
#include "sim/korvan_printer_commands.h"
#include "sim/velmira_printer_settings.h"
#include "velmira/db_catalogue.h"

namespace {

using towary::Czlon;

class OdpowiedziNaPytania;

struct Wiersz {
    const char* pytanie;  // "Form36.GroupBox1": the window and its question
    std::function<void(OdpowiedziNaPytania&)> zadaj;   // the question comes up
    std::function<void(OdpowiedziNaPytania&)> zmien;   // a field behind it changes
    const char* tak;                                   // the answer that acts (TAK, or the only button)
    std::function<void(OdpowiedziNaPytania&)> sprawdz;  // what went out
};

class OdpowiedziNaPytania : public DialogiBazTest {
public:
    void SetUp() override {
        testy::Aplikacja<Aplikacja>();  // the type the other tests of this program use
        DialogiBazTest::SetUp();
        // The printer and offline windows beside the register and file windows: every window
        // the start-up makes.
        RejestrujOknaDrukarek();
        RejestrujOknaOffline();
        for (auto& o : formy::OknaStartowe()) {
            o.utworz();
            zniszcz_.push_back(std::move(o.zniszcz));
        }
        formy::WyczyscRejestrOkien();
    }
    void TearDown() override {
        Form8_df = nullptr;
        korvan8_.reset();
        while (!zniszcz_.empty()) {
            zniszcz_.back()();
            zniszcz_.pop_back();
        }
        for (auto& e : ListaKasjerowLirsoOmra) e.Wyczysc();
        for (auto& e : ListaKierowcow) e.Wyczysc();
        for (auto& e : ListaFormPlatnosciLirsoOmra) e.Wyczysc();
        for (auto& e : ListaRabatowLirsoOmra) e.Wyczysc();
        for (auto& e : ListaRabatowVolo) e.Wyczysc();
        for (auto& e : ListaOpakowan) e.Wyczysc();
        for (auto& e : ListaGrupTowarowych) e.Wyczysc();
        StatusUrzadzenia.Wyczysc();
        WyczyscOdczytyDf();
        DialogiBazTest::TearDown();
    }

    // ---- Printers ----
    void DrukarkaVelmira() {
        velmira_ = std::make_shared<sim::DrukarkaVelmiraZUstawieniami>();
        velmira_->model = "KORVAN Velmira";
        velmira_->wersja = "4.01";
        Urzadzenie(velmira_, 0);
        StatusUrzadzenia[0] = "KORVAN Velmira";
        StatusUrzadzenia[1] = "4.01";
        StatusUrzadzenia[30] = "VELMIRA";
    }
    void DrukarkaKorvan() {
        korvan_ = sim::NowaPelnaPersonaKorvan();
        korvan_->stan["zegar"] = "2009-03-05 10:00:00";
        Urzadzenie(korvan_, 1);
        LicznikRamek = 0;
        StatusUrzadzenia[0] = "KRATO DF FV";
        StatusUrzadzenia[1] = "2.03";
        StatusUrzadzenia[30] = "KORVAN";
    }
    // The VELMIRA payloads of the mnemonic the printer took.
    std::vector<std::string> Velmira(const std::string& mnemonik) {
        std::vector<std::string> w;
        Peer().podBlokada([&] {
            for (const auto& r : velmira_->rozkazy)
                if (r.mnemonik == mnemonik) w.push_back(r.payload);
        });
        return w;
    }
    // The KORVAN requests of the word the printer took, "vatset va=22,00 vb=...".
    std::vector<std::string> Korvan(const std::string& komenda) {
        std::vector<std::string> w;
        Peer().podBlokada([&] {
            for (const auto& z : korvan_->zapytania) {
                if (z.komenda != komenda) continue;
                std::string t = z.komenda;
                for (const auto& p : z.pozycje) t += " " + p.kod + "=" + p.wartosc;
                w.push_back(t);
            }
        });
        return w;
    }
    // The KORVAN service-date window, made for this use as the KORVAN window makes it.
    TForm8_df& OknoDatyKorvan() {
        korvan8_ = std::make_unique<TForm8_df>();
        korvan8_->Utworz();
        Form8_df = korvan8_.get();
        korvan8_->Otworz();
        Pokaz(*korvan8_);
        return *korvan8_;
    }
    // The seven rate edits of the printers' VAT-rate dialog typed.
    static void Stawki(const std::vector<QString>& s) {
        for (int i = 0; i < 7; ++i) Wpisz(Form6, ("Edit" + std::to_string(i + 1)).c_str(), s[i]);
    }
    std::string PlikStawek() const { return dane.Sciezka() + "/stawki"; }

    // ---- Registers ----
    // A goods record in use, with statistics, on the current model.
    static std::vector<std::string> TowarUzywany(const char* nazwa) {
        return Towar({{Czlon::Nazwa, nazwa}, {Czlon::KodKreskowy, "5900000000001"}, {Czlon::Cena, "2.50"},
                      {Czlon::Ilosc, "3.000"}, {Czlon::Wartosc, "7.50"}, {Czlon::Sztywna, "1"}, {Czlon::Calkowita, "0"},
                      {Czlon::Grupa, "2"}, {Czlon::Rok, "24"}, {Czlon::Miesiac, "05"}, {Czlon::Dzien, "07"},
                      {Czlon::Opakowanie, "0"}, {Czlon::Stawka, "B"}});
    }
    // A record of database b on the current model named so (UTF-8), the rest from RekordBazy.
    std::vector<std::string> Nazwany(std::uint8_t b, const char* nazwa) { return RekordBazy(b, nazwa); }
    // Database b's program dialog on a record in use: number 1 loaded, PROGRAMUJ asks.
    template <class O>
    void ProgramujUzywany(O& okno, const char* numer = "1") {
        formy::OtworzOkno(okno);
        Pokaz(okno);
        Wpisz(&okno, "Edit1", numer);
        Opusc(Znajdz<QWidget>(&okno, "Edit1"), Znajdz<QWidget>(&okno, "BitBtn2"));
        Kliknij(&okno, "BitBtn2");
    }
    // A delete dialog of a list: "Pierwszy" chosen, KASUJ asks.
    template <class O>
    void UsunZListy(O& okno) {
        formy::OtworzOkno(okno);
        Pokaz(okno);
        Wybierz(&okno, "ComboBox1", "Pierwszy");
        Kliknij(&okno, "BitBtn2");
    }
    // Database b keeps record 1 and lost record 2.
    void Usunieto(std::uint8_t b, int zostal, int usuniety) {
        EXPECT_NE(Odczytaj(b, zostal), std::nullopt) << "record " << zostal << " was not shown at TAK";
        EXPECT_EQ(Odczytaj(b, usuniety), std::nullopt) << "record " << usuniety << " was shown at TAK";
    }
    // The name field of record n of database b as the register holds it now.
    std::string NazwaWKasie(std::uint8_t b, int n, int pole = 0) {
        const auto r = Odczytaj(b, n);
        return r ? r->at(static_cast<std::size_t>(pole)) : std::string("(none)");
    }

    static std::vector<Wiersz> Wiersze();

    // A delete by number: records 1 and 2 of database b (made once the register's model is
    // known), record 1 read into the question (its label shows the value), "2" typed behind it;
    // record 1 is the one that goes.
    using Rekordy = std::function<std::vector<std::string>(int)>;
    template <class O>
    static Wiersz PoNumerze(const char* pytanie, O& okno, int model, std::uint8_t b, Rekordy rekord,
                            const char* etykieta, const char* wartosc) {
        return {pytanie,
                [&okno, model, b, rekord, etykieta, wartosc](OdpowiedziNaPytania& t) {
                    t.Kasa(model);
                    t.Wstaw(b, 1, rekord(1));
                    t.Wstaw(b, 2, rekord(2));
                    formy::OtworzOkno(okno);
                    Pokaz(okno);
                    Wpisz(&okno, "Edit1", "1");
                    Kliknij(&okno, "BitBtn2");
                    EXPECT_EQ(Tekst(&okno, etykieta), wartosc);
                },
                [&okno](OdpowiedziNaPytania&) { Wpisz(&okno, "Edit1", "2"); }, "BitBtn3",
                [b](OdpowiedziNaPytania& t) { t.Usunieto(b, 2, 1); }};
    }

    std::shared_ptr<sim::DrukarkaVelmiraZUstawieniami> velmira_;
    std::shared_ptr<sim::PersonaKorvan> korvan_;

private:
    std::unique_ptr<TForm8_df> korvan8_;
    std::vector<std::function<void()>> zniszcz_;
};

std::vector<Wiersz> OdpowiedziNaPytania::Wiersze() {
    using T = OdpowiedziNaPytania;
    const std::vector<QString> stawkiKorvan = {"23,00", "08,00", "05,00", "00,00", "100,00", "101,00", "101,00"};
    const auto nicNieWyszlo = [](T& t) { EXPECT_EQ(t.Peer().Odebrane(), "") << "something was sent"; };
    const auto usuwa = [](std::uint8_t b) { return [b](T& t) { t.Usunieto(b, 1, 2); }; };
    const auto wybierzDrugi = [](QWidget* okno) { return [okno](T& t) { t.Wybierz(okno, "ComboBox1", "Drugi"); }; };
    // Two records of a list's database, "Pierwszy" and "Drugi".
    const auto dwa = [](int model, std::uint8_t b, std::function<std::vector<std::string>(T&, const char*)> rekord) {
        return [=](T& t) {
            t.Kasa(model);
            t.Wstaw(b, 1, rekord(t, "Pierwszy"));
            t.Wstaw(b, 2, rekord(t, "Drugi"));
        };
    };
    const auto nazwany = [](std::uint8_t b) { return [b](T& t, const char* n) { return t.Nazwany(b, n); }; };
    const auto zapisuje = [](std::uint8_t b, const char* nazwa, int pole = 0) {
        return [=](T& t) {
            EXPECT_EQ(t.Dane("#p").size(), 1u);
            EXPECT_EQ(t.NazwaWKasie(b, 1, pole), nazwa);
        };
    };
    return {
        // ---- Printers ----
        {"Form5.GroupBox1",
         [](T& t) {
             t.DrukarkaVelmira();
             Form5->RadioButton1->setChecked(true);
             formy::OtworzOkno(*Form5);
             t.Pokaz(*Form5);
             t.Wpisz(Form5, "Edit2", "123");
             t.Kliknij(Form5, "BitBtn1");
         },
         // The number panel lies under the question: the number as it was typed is the one asked.
         [](T&) {
             Form5->Edit2->setText("999");
             Form5->RadioButton2->setChecked(true);
         },
         "BitBtn3",
         [](T& t) {
             EXPECT_EQ(t.Tekst(Form5, "Label3"), "NIP 123");
             EXPECT_EQ(t.Velmira("$f"), std::vector<std::string>{"1$fNIP 123\xFF"});
         }},
        {"Form6.GroupBox1",
         [](T& t) {
             t.DrukarkaVelmira();
             t.Kliknij(Form1, "ProgramowaniestawekPTU1");
             t.Pokaz(*Form6);
             t.Kliknij(Form6, "BitBtn1");
         },
         [](T& t) { t.Wpisz(Form6, "Edit1", "22,00"); }, "BitBtn6",
         [](T& t) {
             EXPECT_EQ(t.Velmira("$p"), std::vector<std::string>{"7$p22,00/8.00/5.00/0.00/100/101/101/001\rSERWIS\r"});
             Form6->close();
         }},
        {"Form6.GroupBox1",
         [](T& t) {
             t.DrukarkaKorvan();
             t.Kliknij(Form77, "ProgramowaniestawekPTU1");
             t.Pokaz(*Form6);
             t.Kliknij(Form6, "BitBtn1");
         },
         // Another OK behind the question reads the rates again and programs nothing.
         [](T& t) {
             t.Wpisz(Form6, "Edit1", "22,00");
             t.Kliknij(Form6, "BitBtn1");
             EXPECT_EQ(t.Korvan("vatset"), std::vector<std::string>{});
             EXPECT_EQ(t.Korvan("sfsk").size(), 3u);
         },
         "BitBtn6",
         [](T& t) {
             EXPECT_EQ(t.Korvan("vatset"), std::vector<std::string>{"vatset va=22,00 vb=08,00 vc=05,00 vd=00,00 "
                                                                    "ve=100,00 vf=101,00 vg=101,00"});
             Form6->close();
         }},
        // A rate file loaded behind the question: TAK programs the rates it brought.
        {"Form6.GroupBox1",
         [=](T& t) {
             t.DrukarkaKorvan();
             t.Kliknij(Form77, "ProgramowaniestawekPTU1");
             t.Pokaz(*Form6);
             Stawki({"21,00", "07,00", "04,00", "00,00", "100", "101", "101"});
             formy::UstawNastepnyPlik(QString::fromStdString(t.PlikStawek()));
             t.Kliknij(Form6, "BitBtn5");
             // Back to the printer's rates (as the opening put them: longer than can be typed).
             for (int i = 0; i < 7; ++i) Form6->Edit[i]->setText(stawkiKorvan[i]);
             t.Kliknij(Form6, "BitBtn1");
         },
         [](T& t) {
             formy::UstawNastepnyPlik(QString::fromStdString(t.PlikStawek() + ".txt"));
             t.Kliknij(Form6, "BitBtn3");
             EXPECT_EQ(t.Tekst(Form6, "Edit1"), "21,00");
         },
         "BitBtn6",
         [](T& t) {
             EXPECT_EQ(t.Korvan("vatset"), std::vector<std::string>{"vatset va=21,00 vb=07,00 vc=04,00 vd=00,00 "
                                                                    "ve=100 vf=101 vg=101"});
             Form6->close();
         }},
        {"Form8.GroupBox1",
         [](T& t) {
             t.DrukarkaVelmira();
             t.Kliknij(Form1, "Programowaniedatyprzeglduokresowego1");
             t.Pokaz(*Form8);
             t.Wpisz(Form8, "Edit1", "45");
             t.Kliknij(Form8, "BitBtn1");
         },
         [](T&) { Form8->Edit1->setText("100"); }, "BitBtn3",
         [=](T& t) {
             nicNieWyszlo(t);
             Form8->close();
         }},
        {"Form8_df.GroupBox1",
         [](T& t) {
             t.DrukarkaKorvan();
             TForm8_df& okno = t.OknoDatyKorvan();
             t.Wpisz(&okno, "Edit1", "45");
             t.Kliknij(&okno, "BitBtn1");
         },
         [](T&) { Form8_df->Edit1->setText("100"); }, "BitBtn3", nicNieWyszlo},

        // ---- Registers: the repeat of the VAT rates and the service date's message ----
        {"Form21.GroupBox1",
         [](T& t) {
             t.Kasa(5);
             t.Kliknij(Form2, "ProgramowaniestawekPTU1");
             t.Pokaz(*Form21);
             t.Kliknij(Form21, "BitBtn1");
         },
         // Another PROGRAMUJ behind the question reads the rates again and programs nothing.
         [](T& t) {
             t.Wpisz(Form21, "Edit1", "22,00");
             t.CzyscRozkazy();
             t.Kliknij(Form21, "BitBtn1");
             EXPECT_EQ(t.Mnemoniki(), (std::vector<std::string>{"$c", "$s"}));
         },
         "BitBtn3",
         [](T& t) {
             std::vector<std::string> s;
             for (const auto& r : t.Rozkazy())
                 if (r.mnemonik == "#s") s.push_back(r.ladunek);
             EXPECT_EQ(s, std::vector<std::string>{"#s2200\t800\t500\t0\t10000\t10100\t60000\t"});
             Form21->close();
         }},
        {"Form65.GroupBox1",
         [](T& t) {
             t.Kasa(6);
             t.Kliknij(Form2, "Programowaniedatyprzeglduserwisowego1");
             t.Pokaz(*Form65);
             t.Wpisz(Form65, "Edit1", "1000");
             t.Kliknij(Form65, "BitBtn1");
         },
         // PROGRAMUJ behind the message sends nothing.
         [](T& t) {
             t.Wpisz(Form65, "Edit1", "500");
             t.CzyscRozkazy();
             t.Kliknij(Form65, "BitBtn1");
             EXPECT_EQ(t.Mnemoniki(), std::vector<std::string>{});
         },
         "BitBtn3",
         [](T& t) {
             EXPECT_EQ(t.Mnemoniki(), std::vector<std::string>{});
             Form65->close();
         }},

        // ---- Registers: statistics, zeroed at TAK; the name typed behind the question goes ----
        {"Form28.GroupBox1",
         [](T& t) {
             t.Kasa(5);
             t.Wstaw(5, 1, t.TowarUzywany("Mleko"));
             t.ProgramujUzywany(*Form28);
         },
         [](T& t) { t.Wpisz(Form28, "Edit2", "Kefir"); }, "BitBtn3",
         [](T& t) {
             EXPECT_EQ(t.Dane("#p").size(), 1u);
             EXPECT_EQ(t.NazwaWKasie(5, 1, towary::Pole(Czlon::Nazwa)), "Kefir");
         }},
        {"Form30.GroupBox1",
         [](T& t) {
             t.Kasa(5);
             std::vector<std::string> r = t.Nazwany(2, "Ola");
             r[1] = "1234";
             const int kody[] = {1, 27, 0, 0, 5, 6, 7, 8, 9, 10};
             for (int i = 0; i < 10; ++i) r[static_cast<std::size_t>(2 + i)] = std::to_string(kody[i]);
             r[12] = "1";
             r[13] = "0";
             t.Wstaw(2, 1, r);
             t.ProgramujUzywany(*Form30);
         },
         [](T& t) { t.Wpisz(Form30, "Edit2", "Ewa"); }, "BitBtn3", zapisuje(2, "Ewa")},
        {"Form33.GroupBox3",
         [](T& t) {
             t.Kasa(5);
             t.Wstaw(4, 1, {"Rabat", "1.00", "0", "0", "3.50"});
             t.ProgramujUzywany(*Form33);
         },
         [](T& t) { t.Wpisz(Form33, "Edit2", "Narzut"); }, "BitBtn3", zapisuje(4, "Narzut")},
        {"Form36.GroupBox1",
         [](T& t) {
             t.Kasa(5);
             t.Wstaw(0, 1, {"Skrzynka", "1.50", "12.34", "5.00"});
             t.ProgramujUzywany(*Form36);
         },
         // PROGRAMUJ behind the question sends nothing, not even its register check.
         [](T& t) {
             t.Wpisz(Form36, "Edit2", "Butelka");
             t.CzyscRozkazy();
             t.Kliknij(Form36, "BitBtn2");
             EXPECT_EQ(t.Mnemoniki(), std::vector<std::string>{});
         },
         "BitBtn3", zapisuje(0, "Butelka")},
        {"Form39.GroupBox1",
         [](T& t) {
             t.Kasa(5);
             t.Wstaw(3, 1, {"Karta", "", "1", "0.0000", "5.00", "7.00"});
             t.ProgramujUzywany(*Form39);
         },
         [](T& t) { t.Wpisz(Form39, "Edit2", "Bon"); }, "BitBtn3", zapisuje(3, "Bon")},
        {"Form60.GroupBox1",
         [](T& t) {
             t.Kasa(5);
             t.Wstaw(7, 1, {"Napoje", "5.00"});
             t.ProgramujUzywany(*Form60);
         },
         [](T& t) { t.Wpisz(Form60, "Edit2", "Soki"); }, "BitBtn3", zapisuje(7, "Soki")},

        // ---- Registers: deletes from a list; another record chosen behind the question goes ----
        {"Form32.GroupBox1",
         [=](T& t) {
             dwa(5, 2, nazwany(2))(t);
             t.UsunZListy(*Form32);
         },
         wybierzDrugi(Form32.get()), "BitBtn3", [](T& t) { t.Usunieto(2, 1, 2); }},
        {"Form35.GroupBox1",
         [=](T& t) {
             dwa(5, 4, [](T&, const char* n) { return std::vector<std::string>{n, "1.00", "0", "0", "0.00"}; })(t);
             t.UsunZListy(*Form35);
         },
         wybierzDrugi(Form35.get()), "BitBtn3", usuwa(4)},
        {"Form38.GroupBox1",
         [=](T& t) {
             dwa(5, 0, [](T&, const char* n) { return std::vector<std::string>{n, "1.50", "0.00", "0.00"}; })(t);
             t.UsunZListy(*Form38);
         },
         wybierzDrugi(Form38.get()), "BitBtn3", usuwa(0)},
        {"Form41.GroupBox1",
         [=](T& t) {
             dwa(5, 3, [](T&, const char* n) { return std::vector<std::string>{n, "", "1", "0.0000", "0.00", "0.00"}; })(t);
             t.UsunZListy(*Form41);
         },
         wybierzDrugi(Form41.get()), "BitBtn3", usuwa(3)},
        {"Form47.GroupBox1",
         [=](T& t) {
             dwa(4, 2, [](T& t, const char* n) {
                 std::vector<std::string> r = t.Nazwany(2, n);
                 r[1] = "1234";
                 return r;
             })(t);
             t.Kliknij(Form2, "Kasowanie3");
             t.UsunZListy(*Form47);
         },
         wybierzDrugi(Form47.get()), "BitBtn3", usuwa(2)},
        {"Form50.GroupBox1",
         [=](T& t) {
             dwa(4, 4, [](T&, const char* n) { return std::vector<std::string>{n, "1.00", "0.00"}; })(t);
             t.UsunZListy(*Form50);
         },
         wybierzDrugi(Form50.get()), "BitBtn3", usuwa(4)},
        {"Form62.GroupBox1",
         [=](T& t) {
             dwa(5, 7, [](T&, const char* n) { return std::vector<std::string>{n, "0.00"}; })(t);
             t.UsunZListy(*Form62);
         },
         wybierzDrugi(Form62.get()), "BitBtn3", usuwa(7)},

        // ---- Registers: deletes by number; the question shows the record read, and that one goes,
        // whatever number is typed behind it ----
        PoNumerze("Form27.GroupBox1", *Form27, 5, 5, [](int n) { return TowarUzywany(n == 1 ? "Chleb" : "Maslo"); },
                  "Label12", "Chleb"),
        PoNumerze("Form44.GroupBox1", *Form44, 5, 1,
                  [](int n) { return std::vector<std::string>{n == 1 ? "7" : "12", "1.000", "0"}; }, "Label7", "1"),
        PoNumerze("Form53.GroupBox1", *Form53, 4, 5,
                  [](int n) {
                      return std::vector<std::string>{n == 1 ? "Kawa" : "Herbata", "12", "B", "39.90", "2.000", "79.80", "2.000"};
                  },
                  "Label22", "1"),
        PoNumerze("Form64.GroupBox1", *Form64, 6, 8,
                  [](int n) {
                      return std::vector<std::string>{n == 1 ? "WA 12345" : "KR 777", "Zuk", "12", "05", "2024", "14", "07"};
                  },
                  "Label9", "WA 12345"),

        // ---- The service jumper ----
        {"Form48.GroupBox1",
         [](T& t) {
             t.Kasa(4);
             t.Wstaw(4, 1, {"Stary", "5.00", "12.34"});
             formy::OtworzOkno(*Form48);
             t.Pokaz(*Form48);
             t.Wpisz(Form48, "Edit1", "1");
             t.Opusc(Form48->Edit1, Form48->BitBtn2);
             t.Kliknij(Form48, "BitBtn2");
         },
         [](T& t) { t.Wpisz(Form48, "Edit2", "Nowy"); }, "BitBtn3", zapisuje(4, "Nowy")},
        // The count typed behind the question is the count programmed.
        {"Form56.GroupBox1",
         [](T& t) {
             t.Kasa(4);
             std::string tresc = t.Naglowek();
             for (int n = 1; n <= 3; ++n) tresc += t.Linia(4, n);
             t.Utworz("plik.txt", tresc);
             RodzajBazy = 4;
             Form56->Otworz(WczytaniePlikuBazy(t.Plik("plik.txt"), ZawartoscBufora::DlaBazy(4)));
             t.Pokaz(*Form56);
             t.Kliknij(Form56, "BitBtn1");
         },
         // START behind the question starts nothing.
         [](T& t) {
             t.Wpisz(Form56, "Edit1", "1");
             t.CzyscRozkazy();
             t.Kliknij(Form56, "BitBtn1");
             EXPECT_FALSE(Form56->Trwa());
             EXPECT_EQ(t.Mnemoniki(), std::vector<std::string>{});
         },
         "BitBtn3",
         [](T& t) {
             ASSERT_TRUE(t.Czekaj([] { return !Form56->Trwa(); }));
             EXPECT_EQ(t.Ile("#p"), 1u);
             Form56->close();
         }},
        // The restore the question asked about is no longer the choice shown: nothing is restored.
        {"Form59.GroupBox1",
         [](T& t) {
             t.Kasa(4);
             t.NaKasie([](sim::PersonaKasy& k, sim::BazaDanychKasy&) { k.Stan().liczby[5] = "1"; });
             t.Zaprogramuj(5, {1});
             t.PokazArchiwizacje();
             t.Archiwizuj("archiwum");
             ASSERT_TRUE(t.Czekaj([] { return !Form59->Trwa(); }));
             t.Przywroc("archiwum.txt");
         },
         // START behind the question starts nothing either.
         [](T& t) {
             Form59->RadioButton1->setChecked(true);
             t.CzyscRozkazy();
             t.WybierzPlik("inne");
             t.Kliknij(Form59, "BitBtn1");
             EXPECT_FALSE(Form59->Trwa());
             EXPECT_EQ(t.Mnemoniki(), std::vector<std::string>{});
             formy::UstawNastepnyPlik(QString());
         },
         "BitBtn3",
         [](T& t) {
             EXPECT_FALSE(Form59->Trwa());
             EXPECT_EQ(t.Mnemoniki(), std::vector<std::string>{});
             Form59->close();
         }},
    };
}

TEST_F(OdpowiedziNaPytania, WhatTheAnswerSendsIsWhatTheWindowShowsWhenItIsGiven) {
    std::set<std::string> zadane;
    for (const Wiersz& w : Wiersze()) {
        SCOPED_TRACE(w.pytanie);
        const std::string pelna = w.pytanie;
        const QString okno = QString::fromStdString(pelna.substr(0, pelna.find('.')));
        const QString nazwa = QString::fromStdString(pelna.substr(pelna.find('.') + 1));
        komunikaty.Czysc();
        w.zadaj(*this);
        if (HasFatalFailure()) return;
        QWidget* o = nullptr;
        for (QWidget* k : QApplication::topLevelWidgets())
            if (k->objectName() == okno) o = k;
        ASSERT_NE(o, nullptr);
        auto* pytanie = o->findChild<formy::PolePytania*>(nazwa);
        ASSERT_NE(pytanie, nullptr);
        ASSERT_TRUE(pytanie->isVisible()) << "the question did not come up";
        w.zmien(*this);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(pytanie->isVisible()) << "the change took the question down";
        if (kasa) CzyscRozkazy();
        Peer().CzyscOdebrane();
        Kliknij(pytanie, w.tak);
        EXPECT_FALSE(pytanie->isVisible());
        w.sprawdz(*this);
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
        EXPECT_EQ(wyjatki, std::vector<QString>{});
        zadane.insert(pelna);
        o->hide();
    }

    // Every question of the program has its row.
    std::set<std::string> wszystkie;
    for (QWidget* k : QApplication::topLevelWidgets())
        for (formy::PolePytania* p : k->findChildren<formy::PolePytania*>())
            wszystkie.insert(k->objectName().toStdString() + "." + p->objectName().toStdString());
    EXPECT_EQ(zadane, wszystkie);
}

}  // namespace
