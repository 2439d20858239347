// Saving the header and VAT-rate frame files through the save dialog of their folders.
#include <filesystem>

#include "core/cp1250.h"
#include "core/records.h"
#include "dbfiles_ui/frame_file_save.h"
#include "platform/whole_file.h"
#include "support/file_contents.h"
#include "support/gui_fixture.h"
#include "velmira/register_header.h"

namespace {

using testy::Czytaj;

namespace fs = std::filesystem;

class ZapisRamek : public testy::TestOkien {
protected:
    void TearDown() override {
        Rekord<S_K_HDR> = {};
        StawkiPTU.Wyczysc();
        ModelKasy = {};
        TestOkien::TearDown();
    }
    std::string Sciezka(const char* katalog, const std::string& nazwa) const {
        return dane.Sciezka() + "/" + katalog + "/" + nazwa;
    }
};

TEST_F(ZapisRamek, WritesTheFrameOfTheModelIntoItsFolder) {
    ModelKasy.TypKasy = 2;
    formy::UstawNastepnyPlik(QString::fromStdString(Sciezka("NAGLOWEK", "sklep")));
    EXPECT_TRUE(ZapiszPlikNaglowka());
    EXPECT_EQ(Czytaj(Sciezka("NAGLOWEK", "sklep.txt")), "\x1B\x52\x23\x6E\x0D\x0D\x0D\x0D\xFF\x34\x44\x1B\x5C");

    // Models 3, 5, 6, 7: the layout with attributes; the file is replaced without a question.
    ModelKasy.TypKasy = 7;
    formy::UstawNastepnyPlik(QString::fromStdString(Sciezka("NAGLOWEK", "sklep.txt")));
    EXPECT_TRUE(ZapiszPlikNaglowka());
    EXPECT_EQ(Czytaj(Sciezka("NAGLOWEK", "sklep.txt")),
              "\x1BR#n\n\n\n\n\n0\xFE" "0\xFE" "0\xFE" "0\xFE" "0\xFE" "76\x1B\\");

    StawkiPTU.pola = {"2300", "800", "500", "0", "10000", "10100", "0"};
    formy::UstawNastepnyPlik(QString::fromStdString(Sciezka("STAWKI", "ptu.TXT")));
    EXPECT_TRUE(ZapiszPlikStawek());
    EXPECT_EQ(Czytaj(Sciezka("STAWKI", "ptu.TXT")), "\x1BR#s2300\t800\t500\t0\t10000\t10100\t0\tAB\x1B\\");

    EXPECT_TRUE(modalne.empty());
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

TEST_F(ZapisRamek, CancelRefusalAndWriteErrorWriteNothing) {
    ModelKasy.TypKasy = 1;
    formy::UstawNastepnyPlik("");
    EXPECT_FALSE(ZapiszPlikNaglowka());
    EXPECT_TRUE(fs::is_empty(dane.Sciezka() + "/NAGLOWEK"));  // the folder made for the dialog, nothing in it
    EXPECT_TRUE(komunikaty.Komunikaty().empty());

    // A header that cannot travel as it stands: refused before any dialog opens.
    Rekord<S_K_HDR>.Linia[0] = "a\rb";
    EXPECT_FALSE(ZapiszPlikNaglowka());
    StawkiPTU.pola = {"23\t00", "0", "0", "0", "0", "0", "0"};
    EXPECT_FALSE(ZapiszPlikStawek());
    EXPECT_FALSE(fs::exists(dane.Sciezka() + "/STAWKI"));
    EXPECT_EQ(komunikaty.Komunikaty().size(), 2u);
    komunikaty.Czysc();

    // The chosen folder is gone: "Błąd zapisu do pliku.".
    Rekord<S_K_HDR> = {};
    formy::UstawNastepnyPlik(QString::fromStdString(dane.Sciezka() + "/nie/ma/sklep"));
    EXPECT_FALSE(ZapiszPlikNaglowka());
    ASSERT_EQ(komunikaty.Komunikaty().size(), 1u);
    EXPECT_EQ(komunikaty.Komunikaty()[0].komunikat, "Błąd zapisu do pliku."_w);
    EXPECT_EQ(komunikaty.Komunikaty()[0].sposob, "");
}

}  // namespace
