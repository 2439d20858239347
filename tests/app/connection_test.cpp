// Connection and offline choice end to end: the simulator on a pseudo-terminal listed through
// KALVARO_PORTS, the port picked and the confirm button of the settings window clicked, then
// the window that opens, its caption, labels and menu states. Each main window is saved as a
// picture beside the test program for a person to look at.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QCoreApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/application.h"
#include "app/detection.h"
#include "app/settings_window.h"
#include "app/startup.h"
#include "core/captions.h"
#include "core/cp1250.h"
#include "core/deadlines.h"
#include "core/device_wait.h"
#include "core/port.h"
#include "core/pos_device.h"
#include "core/records.h"
#include "core/settings.h"
#include "core/text.h"
#include "forms/drop_down_list.h"
#include "forms/seams.h"
#include "forms/text_bridge.h"
#include "korvan/frame.h"
#include "korvan/krvn_prto_dev.h"
#include "offline/offline_main_window.h"
#include "printer_ui/korvan_main_window.h"
#include "printer_ui/printer_info_window.h"
#include "printer_ui/printer_info_window_new.h"
#include "printer_ui/velmira_main_window.h"
#include "register_ui/register_main_window.h"
#include "sim/korvan_persona.h"
#include "sim/pty_peer.h"
#include "sim/register_persona.h"
#include "sim/velmira_printer.h"
#include "support/case_name.h"
#include "support/pictures.h"
#include "support/qt_app.h"
#include "support/recorder.h"
#include "support/escape_layer.h"
#include "support/temp_dir.h"
#include "velmira/register_info.h"
#include "velmira/velmira_device.h"

namespace {

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// The caption's text after "Aktywne urządzenie: ".
QString Ogon(QWidget* okno) {
    const QString t = okno->windowTitle();
    const QString znacznik = Q("Aktywne urządzenie: ");
    const int p = t.indexOf(znacznik);
    return p < 0 ? QString("<brak: %1>").arg(t) : t.mid(p + znacznik.size());
}

// Whether the item is enabled. Qt reports a hidden item as disabled whatever was set; showing
// it for a moment gives back the state that was set.
bool Wlaczona(QAction* a) {
    if (a->isVisible()) return a->isEnabled();
    a->setVisible(true);
    const bool w = a->isEnabled();
    a->setVisible(false);
    return w;
}

using testy::NazwaPrzypadku;

void UstawWszystkie(const std::vector<QAction*>& a, bool wlaczone) {
    for (QAction* x : a) x->setEnabled(wlaczone);
}

class Polaczenie : public ::testing::Test {
protected:
    void SetUp() override {
        testy::Aplikacja<Aplikacja>();
        formy::PrzywrocSzwy();
        formy::BezOkien(true);
        formy::UstawZakonczenie([] {});
        // The real deadlines: a wait ends as soon as its answer is there, so only silent waits
        // cost their time, and a late simulator on a loaded machine is still heard. Tests that
        // wait through silence shorten them.
        kv::UstawSkaleTerminow(1.0);
        ::setenv("KALVARO_PORTS", peer.Sciezka().c_str(), 1);
        formy::UstawKatalogPortow(dane.Sciezka() + "/brak-sysfs");
        StatusUrzadzenia.Wyczysc();
        StatusKasy.Wyczysc();
        TekstyDLE.Wyczysc();
        TekstyENQ.Wyczysc();
        ModelKasy = S_K_DEVICE_TYPE{};
        KoniecPrzyAnuluj = 1;
        UtworzOkna();
        rejestrator.emplace();  // after the message window, which takes the messages over
        CommSettings->show();
    }
    void TearDown() override {
        rejestrator.reset();
        ZniszczOkna();
        PortKomunikacyjny.Close();
        PortKomunikacyjny.RodzinaUrzadzenia = 0;
        ModelKasy = S_K_DEVICE_TYPE{};
        ::unsetenv("KALVARO_PORTS");
        kv::UstawSkaleTerminow(1.0);
        formy::PrzywrocSzwy();
    }

    // Picks the simulator's port in the list and clicks the confirm button.
    void PolaczPrzezOkno() {
        auto* lista = CommSettings->ComboBox1;
        int indeks = -1;
        for (int i = 0; i < lista->count(); ++i)
            if (lista->itemText(i).startsWith(QString::fromStdString(peer.Sciezka()))) indeks = i;
        ASSERT_GE(indeks, 0) << "the simulator's port is not in the list";
        lista->setCurrentIndex(indeks);
        CommSettings->BitBtn1->click();
        EXPECT_EQ(Ustawienia.sciezkaPortu, peer.Sciezka());
    }
    void WybierzOffline(const char* rodzajUtf8) {
        if (!CommSettings->CheckBox1->isChecked()) CommSettings->CheckBox1->click();
        CommSettings->ComboBox3->setCurrentText(Q(rodzajUtf8));
        CommSettings->BitBtn1->click();
    }
    // Which of the five windows are shown: settings, TForm1, TForm2, TForm77, TForm66.
    std::vector<bool> Widoczne() {
        return {CommSettings->isVisible(), Form1->isVisible(), Form2->isVisible(), Form77->isVisible(),
                Form66->isVisible()};
    }
    // The window as a picture, with its caption written above it (the caption belongs to the
    // frame, which a grab does not include).
    static void Zrzut(QWidget* okno, const std::string& nazwa) {
        const QPixmap wnetrze = okno->grab();
        const int pasek = 24;
        QImage obraz(wnetrze.width(), wnetrze.height() + pasek, QImage::Format_RGB32);
        obraz.fill(QColor(225, 228, 235));
        QPainter p(&obraz);
        p.drawText(QRect(6, 0, obraz.width() - 12, pasek), Qt::AlignVCenter | Qt::AlignLeft, okno->windowTitle());
        p.drawPixmap(0, pasek, wnetrze);
        p.end();
        const QString plik = testy::PlikZdjecia(*okno, QString::fromStdString(nazwa));
        EXPECT_TRUE(obraz.save(plik)) << plik.toStdString();
    }
    std::vector<QAction*> PozycjeVelmira() {
        TForm1& f = *Form1;
        return {f.Informacjeodrukarce1, f.Fiskalizacja1, f.Programowaniezegara1,
                f.Programowaniedatyprzeglduokresowego1, f.Przeczeniewtrybkasowy1, f.Raporty1, f.Testy1,
                f.ZmianaWalytyEwidencyjnej, f.Weryfikacjawydrukw1};
    }
    std::vector<QAction*> PozycjeKorvan() {
        TForm77& f = *Form77;
        return {f.Wybrurzdzenia1, f.Informacjeodrukarce1, f.Programowanienagwka1, f.Fiskalizacja1,
                f.ProgramowaniestawekPTU1, f.Programowaniezegara1, f.Programowaniedatyprzeglduokresowego1,
                f.ZawartoscWyswietlaczaOperatora, f.Raportdobowy1, f.Raportmiesiczny1, f.Raportokresowy1,
                f.Stankasy1, f.Kontrola1, f.Moliwosprzedaytowaru1, f.Testy1, f.Wykazbdw1, f.Schematy1,
                f.Oprogramie1, f.Wyjcie1, f.Raporty1, f.Walutaewidencyjna1, f.Weryfikacjanumerwkontrolnychdokumentw1};
    }
    std::vector<QAction*> MenuModelu() {
        return {Form1->ZmianaWalytyEwidencyjnej, Form1->Weryfikacjawydrukw1, Form77->Walutaewidencyjna1,
                Form77->Weryfikacjanumerwkontrolnychdokumentw1};
    }
    std::vector<QAction*> PozycjeFiskalne() {
        TForm2& f = *Form2;
        return {f.Programowanienagwka1, f.ProgramowaniestawekPTU1, f.Programowaniezegara1,
                f.Programowanie2, f.Programowanie4, f.Programowanie6, f.Kasowanie2, f.Kasowanie4, f.Kasowanie6};
    }

    KatalogTymczasowy dane;
    sim::PtyPeer peer;
    std::optional<RejestratorPowiadomien> rejestrator;
};

// ---- VELMIRA printer ----

struct DrukarkaVelmira {
    const char* model;
    const char* wersja;
    const char* ogon;  // caption after "Aktywne urządzenie: "
    bool menuModelu;
    const char* zrzut;
};

class PolaczenieVelmira : public Polaczenie, public ::testing::WithParamInterface<DrukarkaVelmira> {};

TEST_P(PolaczenieVelmira, PrinterWindowShowsWithStatusCaptionAndMenus) {
    const auto& p = GetParam();
    auto drukarka = std::make_shared<sim::PersonaDrukarkiVelmira>();
    drukarka->model = p.model;
    drukarka->wersja = p.wersja;
    drukarka->bajtDLE = 0x06;  // on-line, paper out
    drukarka->bajtENQ = 0x0A;  // fiscal, in a transaction
    peer.UstawPersone(drukarka);
    UstawWszystkie(PozycjeVelmira(), false);
    UstawWszystkie(MenuModelu(), !p.menuModelu);

    PolaczPrzezOkno();

    EXPECT_EQ(Widoczne(), (std::vector<bool>{false, true, false, false, false}));
    EXPECT_EQ(Ogon(Form1.get()), Q(p.ogon));
    EXPECT_TRUE(Form1->windowTitle().startsWith(QString::fromStdString("KVQ ver. " + WersjaAplikacji())));
    EXPECT_EQ(Form1->Label7->text(), "TAK");
    EXPECT_EQ(Form1->Label8->text(), "TAK");
    EXPECT_EQ(Form1->Label9->text(), "NIE");
    EXPECT_EQ(Form1->Label14->text(), "TAK");
    EXPECT_EQ(Form1->Label15->text(), "NIE");
    EXPECT_EQ(Form1->Label16->text(), "TAK");
    EXPECT_EQ(Form1->Label18->text(), "NIE");
    for (QAction* a : PozycjeVelmira()) EXPECT_TRUE(Wlaczona(a)) << a->objectName().toStdString();
    for (QAction* a : MenuModelu()) EXPECT_EQ(a->isVisible(), p.menuModelu) << a->objectName().toStdString();
    EXPECT_FALSE(CommSettings->BitBtn2->isVisibleTo(CommSettings.get()));
    EXPECT_NE(dynamic_cast<VlmraPrtoDev*>(PosDevice), nullptr);
    EXPECT_EQ(PortKomunikacyjny.RodzinaUrzadzenia, 0);
    EXPECT_TRUE(rejestrator->Komunikaty().empty());
    Zrzut(Form1.get(), p.zrzut);
}

INSTANTIATE_TEST_SUITE_P(
    Modele, PolaczenieVelmira,
    ::testing::Values(
        DrukarkaVelmira{"KORVAN Velmira-A", "3.01", "KORVAN Velmira-A JX EJ 2.01 (protokół VELMIRA-A w wersji 3.01)", true,
                        "okno-velmira-a-3.01"},
        DrukarkaVelmira{"KORVAN Velmira", "4.01", "KORVAN Velmira JX FV 1.01 (protokół VELMIRA w wersji 4.01)", false,
                        "okno-velmira-4.01"},
        DrukarkaVelmira{"KORVAN Velmira FV", "1.01", "KORVAN Velmira FV EJ 1.01", false, "okno-velmira-fv-1.01"},
        DrukarkaVelmira{"KORVAN Velmira FV EJ", "5.01", "KORVAN Velmira FV EJ 1.01 (protokół VELMIRA w wersji 5.01)", true,
                        "okno-velmira-fv-ej-5.01"}),
    [](const auto& i) { return NazwaPrzypadku(i.param.zrzut); });

TEST_F(Polaczenie, VelmiraModelSetsTheInformationPanels) {
    auto drukarka = std::make_shared<sim::PersonaDrukarkiVelmira>();
    drukarka->model = "KORVAN Velmira FV EJ";
    drukarka->wersja = "5.01";
    peer.UstawPersone(drukarka);

    PolaczPrzezOkno();

    EXPECT_TRUE(Form3_df->Panel1->isVisibleTo(Form3_df.get()));
    EXPECT_EQ(Form3_df->Panel1->y(), 310);
    EXPECT_FALSE(Form3_df->Panel2->isVisibleTo(Form3_df.get()));
    EXPECT_EQ(NazwaIWersjaDrukarki, "KORVAN Velmira FV EJ 1.01");
    EXPECT_EQ(StatusUrzadzenia[0], "KORVAN Velmira FV EJ");
}

// A printer that answers DLE but not ENQ is still asked its error and identified, as the link
// check does: its window shows the model, the four ENQ labels "-----", and nothing is told.
TEST_F(Polaczenie, VelmiraPrinterSilentToEnqIsStillIdentified) {
    auto drukarka = std::make_shared<sim::PersonaDrukarkiVelmira>();
    drukarka->model = "KORVAN Velmira FV EJ";
    drukarka->wersja = "5.01";
    drukarka->ciszaNaEnq = true;
    peer.UstawPersone(drukarka);

    PolaczPrzezOkno();

    EXPECT_EQ(Widoczne(), (std::vector<bool>{false, true, false, false, false}));
    std::vector<std::string> rozkazy;
    peer.podBlokada([&] {
        for (const auto& r : drukarka->rozkazy) rozkazy.push_back(r.parametry + r.mnemonik);
    });
    EXPECT_EQ(rozkazy, (std::vector<std::string>{"3#e", "#v"}));
    EXPECT_EQ(StatusUrzadzenia[0], "KORVAN Velmira FV EJ");
    EXPECT_EQ(Ogon(Form1.get()), Q("KORVAN Velmira FV EJ 1.01 (protokół VELMIRA w wersji 5.01)"));
    for (QLabel* l : {Form1->Label14, Form1->Label15, Form1->Label16, Form1->Label18}) EXPECT_EQ(l->text(), "-----");
    EXPECT_EQ(Form1->Label7->text(), "TAK");
    EXPECT_TRUE(rejestrator->Komunikaty().empty());
}

// ---- KORVAN printer ----

TEST_F(Polaczenie, KorvanPrinterWindowShowsWithEveryItemEnabled) {
    auto drukarka = sim::NowaPersonaKorvan();
    drukarka->dane["sid"] = {{"nm", "KORVAN Velmira FV EJ"}, {"vr", "5.01"}, {"pv", "1.10"}};
    peer.UstawPersone(drukarka);
    UstawWszystkie(PozycjeKorvan(), false);
    LicznikRamek = 17;

    PolaczPrzezOkno();

    EXPECT_EQ(Widoczne(), (std::vector<bool>{false, false, false, true, false}));
    EXPECT_EQ(Ogon(Form77.get()), Q("KORVAN Velmira FV EJ 1.01 (protokół KORVAN w wersji 5.01)"));
    for (QAction* a : PozycjeKorvan()) EXPECT_TRUE(Wlaczona(a)) << a->objectName().toStdString();
    for (QAction* a : MenuModelu()) EXPECT_TRUE(a->isVisible()) << a->objectName().toStdString();
    EXPECT_TRUE(Form3_df->Panel1->isVisibleTo(Form3_df.get()));
    EXPECT_EQ(Form3_df->Panel1->y(), 339);
    EXPECT_TRUE(Form3_df->Panel2->isVisibleTo(Form3_df.get()));
    EXPECT_TRUE(CommSettings->BitBtn2->isVisibleTo(CommSettings.get()));
    EXPECT_NE(dynamic_cast<KrvnPrtoDev*>(PosDevice), nullptr);
    EXPECT_EQ(LicznikRamek, 0);
    EXPECT_EQ(PortKomunikacyjny.RodzinaUrzadzenia, 1);
    EXPECT_TRUE(rejestrator->Komunikaty().empty());
    Zrzut(Form77.get(), "okno-korvan");
}

TEST_F(Polaczenie, KorvanPrinterOfAnotherModelHidesTheModelMenus) {
    peer.UstawPersone(sim::NowaPersonaKorvan());  // "KRATO DF FV" 2.03

    PolaczPrzezOkno();

    EXPECT_EQ(Ogon(Form77.get()), "KRATO DF FV 2.03");
    for (QAction* a : MenuModelu()) EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
    EXPECT_FALSE(Form3_df->Panel1->isVisibleTo(Form3_df.get()));
    EXPECT_FALSE(Form3->Panel1->isVisibleTo(Form3.get()));
    EXPECT_TRUE(Form3_df->Panel2->isVisibleTo(Form3_df.get()));
}

// ---- Cash registers ----

struct KasaModelu {
    int kod;
    bool kursy, kierowcy, bazyKasy, grupy, kwity, przeglad;
};

class PolaczenieKasy : public Polaczenie, public ::testing::WithParamInterface<KasaModelu> {};

TEST_P(PolaczenieKasy, RegisterWindowShowsWithTheMenusOfItsModel) {
    const auto& p = GetParam();
    auto kasa = std::make_shared<sim::PersonaKasy>(p.kod);
    kasa->Stan().wersja = "3.07";
    peer.UstawPersone(kasa);
    TForm2& f = *Form2;
    // Every model item starts in the state opposite to the expected one, so each is seen set.
    f.ProgramowaniestawekPTUdlakursw1->setEnabled(!p.kursy);
    UstawWszystkie({f.Bazakierowcw1, f.BazaKierowcw2, f.BazaKierowcw3}, !p.kierowcy);
    const std::vector<QAction*> bazyKasy = {f.Bazakasjerw1,       f.BazaKasjerw2,       f.BazaKasjerw3,
                                            f.Bazaopakowa1,       f.BazaOpakowa2,       f.BazaOpakowa3,
                                            f.Bazaformpatnoci1,   f.BazaFormPatnoci2,   f.BazaFormPatnoci3,
                                            f.BazaKlawiszySkrtu1, f.Bazaklawiszyskrtu2, f.BazaKlawiszySkrtu3};
    UstawWszystkie(bazyKasy, !p.bazyKasy);
    const std::vector<QAction*> grupy = {f.BazaGrupTowarowych1, f.BazaGrupTowarowych2, f.BazaGrupTowarowych3};
    UstawWszystkie(grupy, !p.grupy);
    f.BazaKwitwParkingowych1->setEnabled(!p.kwity);
    f.Programowaniedatyprzeglduserwisowego1->setEnabled(!p.przeglad);
    UstawWszystkie(PozycjeFiskalne(), true);
    CPosDevice* poprzednie = new KrvnPrtoDev;
    PosDevice = poprzednie;

    PolaczPrzezOkno();

    EXPECT_EQ(Widoczne(), (std::vector<bool>{false, false, true, false, false}));
    // No model text: two spaces stand between the label and the version.
    EXPECT_EQ(Ogon(Form2.get()), " 3.07");
    EXPECT_EQ(ModelKasy.TypKasy, p.kod);
    for (QAction* a : PozycjeFiskalne()) EXPECT_FALSE(Wlaczona(a)) << a->objectName().toStdString();
    EXPECT_EQ(Wlaczona(f.ProgramowaniestawekPTUdlakursw1), p.kursy);
    for (QAction* a : {f.Bazakierowcw1, f.BazaKierowcw2, f.BazaKierowcw3})
        EXPECT_EQ(Wlaczona(a), p.kierowcy) << a->objectName().toStdString();
    for (QAction* a : bazyKasy) EXPECT_EQ(Wlaczona(a), p.bazyKasy) << a->objectName().toStdString();
    for (QAction* a : grupy) EXPECT_EQ(Wlaczona(a), p.grupy) << a->objectName().toStdString();
    EXPECT_EQ(Wlaczona(f.BazaKwitwParkingowych1), p.kwity);
    EXPECT_EQ(Wlaczona(f.Programowaniedatyprzeglduserwisowego1), p.przeglad);
    EXPECT_TRUE(CommSettings->BitBtn2->isVisibleTo(CommSettings.get()));
    EXPECT_EQ(PosDevice, poprzednie);
    EXPECT_EQ(PortKomunikacyjny.RodzinaUrzadzenia, 2);
    EXPECT_TRUE(rejestrator->Komunikaty().empty());
    Zrzut(Form2.get(), "okno-kasy-model-" + std::to_string(p.kod));
}

// Model 4 is the fare register "Volo": drivers and fare rates, and neither parking tickets
// nor the service date.
INSTANTIATE_TEST_SUITE_P(KazdyModel, PolaczenieKasy,
                         ::testing::Values(KasaModelu{1, false, false, true, false, false, false},
                                           KasaModelu{2, false, false, true, false, false, false},
                                           KasaModelu{3, false, false, true, false, false, false},
                                           KasaModelu{4, true, true, false, false, false, false},
                                           KasaModelu{5, false, false, true, true, false, false},
                                           KasaModelu{6, false, false, true, true, true, true},
                                           KasaModelu{7, false, false, true, true, false, true}),
                         [](const auto& i) { return "Model" + std::to_string(i.param.kod); });

TEST_F(Polaczenie, FiscalThenNonFiscalRegisterInOneRun) {
    auto kasa = std::make_shared<sim::PersonaKasy>(1);
    peer.UstawPersone(kasa);
    PolaczPrzezOkno();
    for (QAction* a : PozycjeFiskalne()) EXPECT_FALSE(Wlaczona(a)) << a->objectName().toStdString();

    peer.podBlokada([&] { kasa->Stan().tryb = "0"; });
    PolaczPrzezOkno();
    EXPECT_EQ(StatusKasy.TrybKasy(), "NIEFISKALNY");
    for (QAction* a : PozycjeFiskalne()) EXPECT_TRUE(Wlaczona(a)) << a->objectName().toStdString();
    EXPECT_TRUE(Form2->isVisible());
}

// A register of model 7, then on the same port a register of model 4 whose information query
// gets no answer, is ended with Escape, or is answered unreadably: the window opens as for a
// first connection, claiming no model, and every database item whose records differ by model
// refuses, so nothing reaches the model-4 register in model 7's layout.
enum class Informacje { Cisza, Escape, Nieczytelne };

class KasaBezInformacji : public Polaczenie, public ::testing::WithParamInterface<Informacje> {};

TEST_P(KasaBezInformacji, TheNextRegisterStartsWithNoModelAndItsModelDatabasesRefuse) {
    peer.UstawPersone(std::make_shared<sim::PersonaKasy>(7));
    PolaczPrzezOkno();
    ASSERT_EQ(ModelKasy.TypKasy, 7);
    ASSERT_EQ(StatusKasy.NazwaUrzadzenia(), "Lirso 3.01");

    auto kasa = std::make_shared<sim::PersonaKasy>(4);
    std::optional<testy::Escape> escape;
    sim::PersonaKasy::Obsluga informacje = [](sim::PersonaKasy&, const sim::RozkazKasy&, sim::PtyPeer&) {};
    switch (GetParam()) {
        case Informacje::Cisza: kv::UstawSkaleTerminow(0.2); break;  // the limited read still 1.5 s
        case Informacje::Escape:
            escape.emplace([this](int) { return peer.Odebrane().find("\x1BR$z") != std::string::npos; });
            break;
        case Informacje::Nieczytelne:
            informacje = [](sim::PersonaKasy&, const sim::RozkazKasy&, sim::PtyPeer& p) { p.Odpowiedz("\x1BR#Z01x\x1B\\"); };
            break;
    }
    kasa->DodajObsluge("$z", informacje);
    peer.UstawPersone(kasa);
    peer.CzyscOdebrane();
    rejestrator->Czysc();

    PolaczPrzezOkno();
    if (escape) {
        EXPECT_EQ(escape->Przerwane(), 1);
    }
    escape.reset();

    EXPECT_EQ(Widoczne(), (std::vector<bool>{false, false, true, false, false}));
    EXPECT_EQ(ModelKasy.TypKasy, 0);
    EXPECT_EQ(ModelKasy.LiczbaKlawiszySkrotu, 0);
    EXPECT_EQ(StatusKasy.NazwaUrzadzenia(), "");
    EXPECT_EQ(Ogon(Form2.get()), " ");  // no version of the register before
    EXPECT_EQ(rejestrator->Teksty(), std::vector<std::string>{GetParam() == Informacje::Escape        ? kv::kKomunikatPrzerwano
                                                              : GetParam() == Informacje::Nieczytelne ? kKomunikatZlaOdpowiedzKasy
                                                                                                      : kv::kKomunikatCisza});

    std::vector<QString> modalne;
    formy::UstawObslugeModalna([&](QDialog& d) {
        modalne.push_back(d.objectName());
        return int(QDialog::Rejected);
    });
    TForm2& f = *Form2;
    // Nor is its mode known: programming and deleting discounts and payment forms are out of reach.
    for (QAction* a : PozycjeFiskalne()) EXPECT_FALSE(Wlaczona(a)) << a->objectName().toStdString();
    for (QAction* a : {f.Programowanie1, f.Odczyt4, f.Odczyt6, f.BazaRabatwNarzutw1, f.BazaRabatwNarzutw2,
                       f.BazaFormPatnoci2, f.BazaFormPatnoci3, f.Archiwizacjastanukasy1}) {
        SCOPED_TRACE(a->objectName().toStdString());
        rejestrator->Czysc();
        ASSERT_TRUE(Wlaczona(a));
        a->trigger();
        EXPECT_EQ(rejestrator->Teksty(), std::vector<std::string>{kKomunikatNieRozpoznane});
    }
    EXPECT_EQ(modalne, std::vector<QString>{});
    EXPECT_EQ(peer.Odebrane().find("\x1BR#p"), std::string::npos);
    EXPECT_EQ(peer.Odebrane().find("\x1BR$z", peer.Odebrane().find("\x1BR$z") + 1), std::string::npos)
        << "no information asked again";
}

INSTANTIATE_TEST_SUITE_P(KazdaUsterka, KasaBezInformacji,
                         ::testing::Values(Informacje::Cisza, Informacje::Escape, Informacje::Nieczytelne),
                         [](const auto& i) {
                             return i.param == Informacje::Cisza ? "Silent" : i.param == Informacje::Escape ? "Escaped" : "Unreadable";
                         });

// A non-fiscal register, then on the same port one whose information query at connection gets
// no answer: its mode is not known, so the nine items a fiscal register keeps out of reach stay
// out of reach (not opened on a guess), and the caption names no version. The first
// "Informacje o kasie" that reads the register sets caption and menus as the connection would
// have: by its mode and its model.
struct KasaBezTrybu {
    int kod;
    const char* tryb;  // the "$z" mode field: "1" fiscal
    bool grupyIPrzeglad;
};

class PolaczenieBezTrybu : public Polaczenie, public ::testing::WithParamInterface<KasaBezTrybu> {};

TEST_P(PolaczenieBezTrybu, TheFiscalItemsWaitUntilTheInformationWindowReadsTheMode) {
    const auto& p = GetParam();
    auto niefiskalna = std::make_shared<sim::PersonaKasy>(5);
    niefiskalna->Stan().tryb = "0";
    peer.UstawPersone(niefiskalna);
    PolaczPrzezOkno();
    for (QAction* a : PozycjeFiskalne()) ASSERT_TRUE(Wlaczona(a)) << a->objectName().toStdString();

    auto kasa = std::make_shared<sim::PersonaKasy>(p.kod);
    kasa->Stan().tryb = p.tryb;
    kasa->Stan().wersja = "2.05";
    kasa->ZamiastNa("$z", 1, [](sim::PersonaKasy&, const sim::RozkazKasy&, sim::PtyPeer&) {});
    peer.UstawPersone(kasa);
    rejestrator->Czysc();
    kv::UstawSkaleTerminow(0.2);  // the silent limited read still lasts 1.5 s
    PolaczPrzezOkno();
    kv::UstawSkaleTerminow(1.0);

    EXPECT_EQ(rejestrator->Teksty(), std::vector<std::string>{kv::kKomunikatCisza});
    EXPECT_EQ(Widoczne(), (std::vector<bool>{false, false, true, false, false}));
    EXPECT_EQ(Ogon(Form2.get()), " ");
    TForm2& f = *Form2;
    const std::vector<QAction*> grupyIPrzeglad = {f.BazaGrupTowarowych1, f.BazaGrupTowarowych2, f.BazaGrupTowarowych3,
                                                  f.Programowaniedatyprzeglduserwisowego1};
    for (QAction* a : PozycjeFiskalne()) EXPECT_FALSE(Wlaczona(a)) << a->objectName().toStdString();
    for (QAction* a : grupyIPrzeglad) EXPECT_FALSE(Wlaczona(a)) << a->objectName().toStdString();

    std::vector<QString> modalne;
    formy::UstawObslugeModalna([&](QDialog& d) {
        modalne.push_back(d.objectName());
        return int(QDialog::Rejected);
    });
    rejestrator->Czysc();
    f.Informacjeokasie1->trigger();

    EXPECT_EQ(modalne, std::vector<QString>{"Form19"});
    EXPECT_TRUE(rejestrator->Komunikaty().empty());
    EXPECT_EQ(ModelKasy.TypKasy, p.kod);
    EXPECT_EQ(Ogon(Form2.get()), " 2.05");
    const bool niefiskalnaKasa = std::string(p.tryb) != "1";
    for (QAction* a : PozycjeFiskalne()) EXPECT_EQ(Wlaczona(a), niefiskalnaKasa) << a->objectName().toStdString();
    for (QAction* a : grupyIPrzeglad) EXPECT_EQ(Wlaczona(a), p.grupyIPrzeglad) << a->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(KazdyTryb, PolaczenieBezTrybu,
                         ::testing::Values(KasaBezTrybu{1, "1", false}, KasaBezTrybu{7, "0", true}),
                         [](const auto& i) {
                             return std::string(i.param.tryb) == "1" ? "FiscalModel1" : "NonFiscalModel7";
                         });

// ---- Windows of the other families ----

struct RodzinaUrzadzenia {
    const char* nazwa;
    std::function<std::shared_ptr<sim::Persona>()> persona;
    std::function<QWidget*()> okno;         // the main window that opens
    std::vector<std::string> niezbudowane;  // windows that stay unbuilt
};

class PolaczenieRodziny : public Polaczenie, public ::testing::WithParamInterface<RodzinaUrzadzenia> {};

// A connection hides the other main windows without building those that were never used.
TEST_P(PolaczenieRodziny, ConnectingBuildsNoWindowOfAnotherFamily) {
    const auto& p = GetParam();
    peer.UstawPersone(p.persona());

    PolaczPrzezOkno();

    EXPECT_TRUE(p.okno()->isVisible());
    EXPECT_FALSE(CommSettings->isVisible());
    const std::map<std::string, std::function<bool()>> zbudowane = {
        {"Form1", [] { return Form1.Zbudowane(); }},     {"Form2", [] { return Form2.Zbudowane(); }},
        {"Form77", [] { return Form77.Zbudowane(); }},   {"Form66", [] { return Form66.Zbudowane(); }},
        {"Form3", [] { return Form3.Zbudowane(); }},     {"Form3_df", [] { return Form3_df.Zbudowane(); }},
    };
    for (const std::string& n : p.niezbudowane) EXPECT_FALSE(zbudowane.at(n)()) << n;
}

INSTANTIATE_TEST_SUITE_P(
    Rodziny, PolaczenieRodziny,
    ::testing::Values(
        RodzinaUrzadzenia{"DrukarkaVelmira", [] { return std::make_shared<sim::PersonaDrukarkiVelmira>(); },
                          [] { return static_cast<QWidget*>(Form1.get()); }, {"Form2", "Form66"}},
        RodzinaUrzadzenia{"DrukarkaKorvan", [] { return sim::NowaPersonaKorvan(); },
                          [] { return static_cast<QWidget*>(Form77.get()); }, {"Form2", "Form66"}},
        RodzinaUrzadzenia{"Kasa", [] { return std::make_shared<sim::PersonaKasy>(7); },
                          [] { return static_cast<QWidget*>(Form2.get()); },
                          {"Form1", "Form77", "Form66", "Form3", "Form3_df"}}),
    [](const auto& i) { return std::string(i.param.nazwa); });

// ---- Second pass, silence, open failure ----

// Until the second DLE byte (the start of the second pass) silent, or, with nieczytelnyZegar,
// answering the first pass's "$c" with an error frame whose code is no number; then the
// register. On waking it gives the program its real deadlines back, so its answers never race a
// shortened wait.
class KasaOdDrugiegoPrzebiegu : public sim::Persona {
public:
    explicit KasaOdDrugiegoPrzebiegu(bool nieczytelnyZegar = false) : nieczytelnyZegar_(nieczytelnyZegar) {
        if (nieczytelnyZegar_)
            kasa_.ZamiastNa("$c", 1, [](sim::PersonaKasy&, const sim::RozkazKasy&, sim::PtyPeer& p) {
                p.Odpowiedz("\x1BR#Z01x\x1B\\");
            });
    }
    void Odbierz(std::string& wejscie, sim::PtyPeer& peer) override {
        // The register's frames hold no DLE byte: each is counted once.
        for (std::size_t i = 0; i < wejscie.size() && dle_ < 2; ++i) {
            if (wejscie[i] == '\x10' && ++dle_ == 2) {
                if (!nieczytelnyZegar_) wejscie.erase(0, i + 1);
                kv::UstawSkaleTerminow(1.0);
            }
        }
        if (dle_ < 2 && !nieczytelnyZegar_) return wejscie.clear();
        kasa_.Odbierz(wejscie, peer);
    }

private:
    sim::PersonaKasy kasa_{7};
    bool nieczytelnyZegar_;
    int dle_ = 0;
};

TEST_F(Polaczenie, RegisterThatAnswersOnlyInTheSecondPassOpensWithoutAMessage) {
    kv::UstawSkaleTerminow(0.1);  // the silent first pass; the register restores the real ones
    peer.UstawPersone(std::make_shared<KasaOdDrugiegoPrzebiegu>());

    PolaczPrzezOkno();

    EXPECT_EQ(Widoczne(), (std::vector<bool>{false, false, true, false, false}));
    EXPECT_EQ(ModelKasy.TypKasy, 7);
    EXPECT_TRUE(rejestrator->Komunikaty().empty());
}

// Inside the probe an answer to "$c" that cannot be read comes from a device of another kind: it
// is not told, and the second pass still finds the register.
TEST_F(Polaczenie, UnreadableClockAnswerInTheProbeIsNotTold) {
    kv::UstawSkaleTerminow(0.1);  // the first pass; the register restores the real deadlines
    peer.UstawPersone(std::make_shared<KasaOdDrugiegoPrzebiegu>(true));

    PolaczPrzezOkno();

    EXPECT_EQ(Widoczne(), (std::vector<bool>{false, false, true, false, false}));
    EXPECT_EQ(ModelKasy.TypKasy, 7);
    EXPECT_EQ(rejestrator->Teksty(), std::vector<std::string>{});
    // Both passes asked the clock: the first answer was the unreadable one.
    const std::string odebrane = peer.Odebrane();
    const auto pierwszy = odebrane.find("\x1BR$c");
    ASSERT_NE(pierwszy, std::string::npos);
    EXPECT_NE(odebrane.find("\x1BR$c", pierwszy + 1), std::string::npos);
}

TEST_F(Polaczenie, SilentPortLeavesTheSettingsWindowWithAMessage) {
    kv::UstawSkaleTerminow(0.05);
    peer.UstawPersone(std::make_shared<sim::PersonaSkryptowa>(std::vector<sim::PersonaSkryptowa::Krok>{}));
    const QString tytul = Form1->windowTitle();

    PolaczPrzezOkno();

    EXPECT_EQ(Widoczne(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(Form1->windowTitle(), tytul);
    EXPECT_TRUE(PortKomunikacyjny.IsOpen());
    EXPECT_EQ(PortKomunikacyjny.RodzinaUrzadzenia, 2);
    const auto k = rejestrator->Komunikaty();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].komunikat, "Urządzenie nie odpowiada."_w);
    EXPECT_EQ(k[0].sposob, "Sprawdź połączenie urządzenia z komputerem."_w);
}

TEST_F(Polaczenie, PortThatCannotBeOpenedChangesNoWindow) {
    peer.UstawPersone(std::make_shared<sim::PersonaDrukarkiVelmira>());
    CommSettings->ComboBox2->setCurrentText("12345");  // a speed the port refuses

    PolaczPrzezOkno();

    EXPECT_EQ(Widoczne(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_TRUE(peer.Odebrane().empty());
    const auto k = rejestrator->Komunikaty();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].komunikat, "Open port error.");
}

TEST_F(Polaczenie, PreviousConnectionIsClosedBeforeTheNextOpen) {
    peer.UstawPersone(std::make_shared<sim::PersonaKasy>(2));
    PolaczPrzezOkno();
    ASSERT_TRUE(Form2->isVisible());
    peer.UstawPersone(sim::NowaPersonaKorvan());

    PolaczPrzezOkno();

    EXPECT_EQ(Widoczne(), (std::vector<bool>{false, false, false, true, false}));
    EXPECT_EQ(PortKomunikacyjny.RodzinaUrzadzenia, 1);
}

// ---- Offline choice ----

struct WyborOffline {
    const char* rodzaj;
    int typKasy;
    int klawisze;
    const char* nazwa;
};

class PolaczenieOffline : public Polaczenie, public ::testing::WithParamInterface<WyborOffline> {};

TEST_P(PolaczenieOffline, RegisterKindSetsTheModelAndOpensTheEditor) {
    const auto& p = GetParam();
    ModelKasy.LiczbaKlawiszySkrotu = 33;
    UstawWszystkie(MenuModelu(), true);

    WybierzOffline(p.rodzaj);

    EXPECT_EQ(Widoczne(), (std::vector<bool>{false, false, false, false, true}));
    EXPECT_EQ(ModelKasy.TypKasy, p.typKasy);
    EXPECT_EQ(ModelKasy.LiczbaKlawiszySkrotu, p.klawisze);
    EXPECT_EQ(ModelKasy.NazwaModeluOffline, p.nazwa);
    const QString tytul = "(OFFLINE) " + formy::DoQt(TytulOkna(formy::ZQt(Q(p.rodzaj)), ""));
    EXPECT_TRUE(tytul.endsWith(Q("Aktywne urządzenie: ") + Q(p.rodzaj) + " "));
    for (QWidget* okno : std::vector<QWidget*>{Form66.get(), Form1.get(), Form77.get()}) EXPECT_EQ(okno->windowTitle(), tytul);
    for (QAction* a : MenuModelu()) EXPECT_FALSE(Wlaczona(a)) << a->objectName().toStdString();
    EXPECT_TRUE(CommSettings->BitBtn2->isVisibleTo(CommSettings.get()));
    EXPECT_FALSE(PortKomunikacyjny.IsOpen());
    Zrzut(Form66.get(), "okno-offline-" + NazwaPrzypadku(p.rodzaj));
}

// Typed texts count only when they match exactly: "qrt" changes nothing.
INSTANTIATE_TEST_SUITE_P(
    KazdyRodzaj, PolaczenieOffline,
    ::testing::Values(WyborOffline{"QRT", 1, 60, "QRT"}, WyborOffline{"Lirso 1.02 Plus", 2, 20, "Lirso 1.02 Plus"},
                      WyborOffline{"Lirso 1.02 Standard", 2, 10, "Lirso 1.02 Standard"},
                      WyborOffline{"Lirso 1.01 Standard", 1, 10, "Lirso 1.01 Standard"},
                      WyborOffline{"Lirso 1.01 Plus", 1, 20, "Lirso 1.01 Plus"},
                      WyborOffline{"GRAVENT", 3, 60, "GRAVENT"}, WyborOffline{"ZD VOLO", 4, 33, "VOLO"},
                      WyborOffline{"Lirso 2.01 Plus", 5, 20, "Lirso 2.01 Plus"},
                      WyborOffline{"Lirso 2.01 Standard", 5, 10, "Lirso 2.01 Standard"},
                      WyborOffline{"Lirso 3.01", 7, 10, "Lirso 3.01"},
                      WyborOffline{"KESTRA", 6, 10, "Kestra 1.01"}, WyborOffline{"qrt", 0, 33, ""}),
    [](const auto& i) { return NazwaPrzypadku(i.param.rodzaj); });

TEST_F(Polaczenie, OfflineVelmiraPrinterDisablesThePrinterItems) {
    UstawWszystkie(PozycjeVelmira(), true);

    WybierzOffline("Drukarki (protokół VELMIRA)");

    EXPECT_EQ(Widoczne(), (std::vector<bool>{false, true, false, false, false}));
    for (QAction* a : PozycjeVelmira()) EXPECT_FALSE(Wlaczona(a)) << a->objectName().toStdString();
    EXPECT_EQ(Ogon(Form1.get()), Q("Drukarki (protokół VELMIRA) "));
    EXPECT_TRUE(Form1->windowTitle().startsWith("(OFFLINE) KVQ ver. "));
    EXPECT_EQ(ModelKasy.TypKasy, 0);
    EXPECT_TRUE(CommSettings->BitBtn2->isVisibleTo(CommSettings.get()));
    Zrzut(Form1.get(), "okno-offline-velmira");
}

TEST_F(Polaczenie, OfflineKorvanPrinterKeepsOnlyTheFileItems) {
    UstawWszystkie(PozycjeKorvan(), true);

    WybierzOffline("Drukarki (protokół KORVAN)");

    EXPECT_EQ(Widoczne(), (std::vector<bool>{false, false, false, true, false}));
    EXPECT_EQ(StatusUrzadzenia[0], "KRATO OFFLINE");
    TForm77& f = *Form77;
    const std::vector<QAction*> wlaczone = {f.Wybrurzdzenia1, f.Programowanienagwka1, f.ProgramowaniestawekPTU1,
                                            f.Wykazbdw1,      f.Schematy1,            f.Oprogramie1, f.Wyjcie1};
    for (QAction* a : PozycjeKorvan()) {
        const bool oczekiwane = std::find(wlaczone.begin(), wlaczone.end(), a) != wlaczone.end();
        EXPECT_EQ(Wlaczona(a), oczekiwane) << a->objectName().toStdString();
    }
    EXPECT_EQ(Ogon(Form77.get()), Q("Drukarki (protokół KORVAN) "));
    EXPECT_TRUE(CommSettings->BitBtn2->isVisibleTo(CommSettings.get()));
    Zrzut(Form77.get(), "okno-offline-korvan");
}

TEST_F(Polaczenie, ChoosingTheDeviceAgainAfterAVelmiraConnectionHasNoReturnButton) {
    peer.UstawPersone(std::make_shared<sim::PersonaDrukarkiVelmira>());
    PolaczPrzezOkno();
    ASSERT_TRUE(Form1->isVisible());

    Form1->Wybrurzdzenia1->trigger();

    EXPECT_TRUE(CommSettings->isVisible());
    EXPECT_FALSE(CommSettings->BitBtn2->isVisibleTo(CommSettings.get()));
}

}  // namespace
