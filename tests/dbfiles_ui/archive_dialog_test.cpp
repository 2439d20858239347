// "Archiwizacja" over the simulated register: the archive run and its file, the restore with
// the question of the VOLO, the progress maximum, the goods count, the stop.
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>

#include "dbfiles_ui/archive_dialog.h"
#include "register_dialog_fixture.h"
#include "support/file_contents.h"

namespace {

using testy::Czytaj;

class ArchiwizacjaOkno : public DialogiBazTest {
protected:
    // The dialog as the main window opens it for a register of the model with that many goods.
    void Otworz(int model, const std::string& towary = "0") {
        Kasa(model);
        NaKasie([&](sim::PersonaKasy& k, sim::BazaDanychKasy&) { k.Stan().liczby[5] = towary; });
        Form59->Otworz(true);
        Pokaz(*Form59);
        CzyscRozkazy();
    }
    // Waits through Czekaj until the dialog no longer reports a running job.
    static bool Koniec() { return Czekaj([] { return !Form59->Trwa(); }); }
    static int Maksimum() { return Form59->findChild<QProgressBar*>("ProgressBar1")->maximum(); }
};

TEST_F(ArchiwizacjaOkno, LooksAsDesigned) {
    Otworz(4);
    EXPECT_EQ(Form59->windowTitle(), "Archiwizacja");
    EXPECT_EQ(Tekst(Form59, "Label1"), "ARCHIWIZACJA STANU KASY");
    EXPECT_EQ(Tekst(Form59, "RadioButton1"), "Archiwizacja stanu kasy w pliku");
    EXPECT_EQ(Tekst(Form59, "RadioButton2"), "Przywrócenie stanu kasy z archiwum");
    EXPECT_TRUE(Form59->RadioButton1->isChecked());
    EXPECT_EQ(Tekst(Form59, "Label2"), "<< OPERACJA ZAKOŃCZONA >>");
    EXPECT_FALSE(Widoczny(Form59, "Label2"));
    EXPECT_FALSE(Widoczny(Form59, "GroupBox1"));
    EXPECT_EQ(Form59->size(), Form59->Image1->size());
    Zdjecie(*Form59, "archiwizacja");
}

TEST_F(ArchiwizacjaOkno, ProgressMaximumOfTheArchive) {
    const struct {
        int model;
        const char* towary;
        int maksimum;
    } przypadki[] = {{5, "100", 175}, {1, "100", 195}, {4, "255", 287}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE("model " + std::to_string(p.model));
        Otworz(p.model, p.towary);
        Archiwizuj("archiwum" + std::to_string(p.model));
        // The maximum is set when the run starts, before its end, and the bar still holds it once
        // the job has finished.
        EXPECT_EQ(Form59->MaksimumPostepu, p.maksimum);
        ASSERT_TRUE(Koniec());
        EXPECT_EQ(Maksimum(), p.maksimum);
        EXPECT_TRUE(Widoczny(Form59, "Label2"));
    }
}

TEST_F(ArchiwizacjaOkno, ArchiveOverAnExistingOneHoldsOnlyTheNewLines) {
    Otworz(1);
    Zaprogramuj(0, {1});
    Zaprogramuj(2, {2});
    Archiwizuj("nowe");
    ASSERT_TRUE(Koniec());
    const std::string nowe = Czytaj(Plik("nowe.txt"));
    // The new file starts with the line of package record 1.
    EXPECT_EQ(nowe.substr(0, Linia(0, 1).size()), Linia(0, 1));

    Utworz("stare.txt", "stara linia\t\r\n");
    // Archiving onto an existing file asks first through Form58. Refusing leaves the file and
    // starts nothing; accepting replaces it with exactly the lines of the fresh archive, and the
    // question is shown both times.
    nadpisz = false;
    Archiwizuj("stare");
    EXPECT_FALSE(Form59->Trwa());
    EXPECT_EQ(Czytaj(Plik("stare.txt")), "stara linia\t\r\n");
    nadpisz = true;
    Archiwizuj("stare");
    ASSERT_TRUE(Koniec());
    EXPECT_EQ(Czytaj(Plik("stare.txt")), nowe);
    EXPECT_EQ(modalne, (std::vector<QString>{"Form58", "Form58"}));
}

TEST_F(ArchiwizacjaOkno, GoodsCountThatIsNoNumberStartsNothing) {
    Otworz(5, "12a");
    Archiwizuj("archiwum");
    // The goods count "12a" raises the conversion error, so no job starts and no file is created.
    EXPECT_EQ(wyjatki, std::vector<QString>{"'12a' is not a valid integer value"});
    EXPECT_FALSE(Form59->Trwa());
    EXPECT_TRUE(Pliki().empty());
}

TEST_F(ArchiwizacjaOkno, RestoreAsksOnTheVoloOnly) {
    for (int model : {4, 5}) {
        SCOPED_TRACE("model " + std::to_string(model));
        Otworz(model, "1");
        Zaprogramuj(5, {1});
        const std::string plik = "archiwum" + std::to_string(model);
        Archiwizuj(plik);
        ASSERT_TRUE(Koniec());
        EXPECT_TRUE(Widoczny(Form59, "Label2"));
        EXPECT_FALSE(Widoczny(Form59, "GroupBox1"));  // the archive run does not ask
        CzyscRozkazy();
        Przywroc(plik + ".txt");
        // Only the VOLO stops with the question, with BitBtn3 focused and only "$c" sent so far.
        // Clicking BitBtn3 starts the restore; model 5 restores without asking.
        if (model == 4) {
            ASSERT_TRUE(Widoczny(Form59, "GroupBox1"));
            Zdjecie(*Form59, "archiwizacja-pytanie");
            EXPECT_TRUE(Znajdz(Form59, "BitBtn3")->hasFocus());
            EXPECT_FALSE(Form59->Trwa());
            EXPECT_EQ(Mnemoniki(), std::vector<std::string>{"$c"});
            Kliknij(Form59, "BitBtn3");
            EXPECT_FALSE(Widoczny(Form59, "GroupBox1"));
        }
        ASSERT_TRUE(Koniec());
        EXPECT_GE(Ile("#p"), 1u);  // the goods record went back
        EXPECT_TRUE(Widoczny(Form59, "Label2"));
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
    }
}

TEST_F(ArchiwizacjaOkno, RestoreOfAFileTooShortOrUnreadableStartsNothing) {
    Otworz(5);
    // The buffer is already marked as holding an archive, as an earlier restore leaves it. The
    // missing file and the two-line file must each still be refused with one read error and only
    // "$c" sent.
    ZawartoscBuforaBazy = {ZawartoscBufora::Archiwum};  // as an earlier restore left it
    Przywroc("brak.txt");
    EXPECT_FALSE(Form59->Trwa());
    Utworz("krotkie.txt", "a\t\r\nb\t\r\n");
    Przywroc("krotkie.txt");
    EXPECT_FALSE(Form59->Trwa());
    EXPECT_EQ(Komunikaty(), (std::vector<std::string>{"Błąd odczytu z pliku. | ", "Błąd odczytu z pliku. | "}));
    EXPECT_EQ(Mnemoniki(), (std::vector<std::string>{"$c", "$c"}));
}

}  // namespace
