// Files written whole or not at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/whole_file.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(PlikCaly, ZapisIOdczytBajtPoBajcie) {
    KatalogTymczasowy kat;
    const std::string sciezka = kat.Sciezka() + "/ramka.txt";
    const std::string bajty("\x02vatset\tva23,00\t\0\xB9\x03", 20);
    ASSERT_TRUE(ZapiszPlikCaly(sciezka, bajty));
    std::string wczytane;
    ASSERT_TRUE(CzytajPlikCaly(sciezka, wczytane));
    EXPECT_EQ(wczytane, bajty);
    EXPECT_EQ(std::distance(fs::directory_iterator(kat.Sciezka()), fs::directory_iterator()), 1);
}

TEST(PlikCaly, ZapisanyPlikMaZwyklyTrybZMaski) {
    // The temporary file starts owner-only; the saved file gets what an ordinary create gives.
    KatalogTymczasowy kat;
    const std::string sciezka = kat.Sciezka() + "/baza.txt";
    for (const mode_t maska : {mode_t{022}, mode_t{027}, mode_t{002}}) {
        const mode_t poprzednia = ::umask(maska);
        const bool zapisany = ZapiszPlikCaly(sciezka, "x");
        ::umask(poprzednia);
        ASSERT_TRUE(zapisany);
        struct stat st {};
        ASSERT_EQ(::stat(sciezka.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0666 & ~maska) << std::oct << maska;
    }
}

TEST(PlikCaly, PrzerwanyZapisNieZostawiaUcietegoPliku) {
    // A file-size limit makes the write stop part-way, as a full disk does, even for root.
    KatalogTymczasowy kat;
    const std::string sciezka = kat.Sciezka() + "/stawki.txt";
    ASSERT_TRUE(ZapiszPlikCaly(sciezka, "stary"));
    rlimit poprzedni{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &poprzedni), 0);
    auto poprzedniSygnal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit maly = poprzedni;
    maly.rlim_cur = 8;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &maly), 0);
    const bool wynik = ZapiszPlikCaly(sciezka, std::string(64, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &poprzedni);
    std::signal(SIGXFSZ, poprzedniSygnal);
    EXPECT_FALSE(wynik);
    std::string wczytane;
    ASSERT_TRUE(CzytajPlikCaly(sciezka, wczytane));
    EXPECT_EQ(wczytane, "stary");
    EXPECT_EQ(std::distance(fs::directory_iterator(kat.Sciezka()), fs::directory_iterator()), 1);
}

TEST(PlikCaly, CelBedacyKatalogiemNieJestNadpisany) {
    KatalogTymczasowy kat;
    fs::create_directory(kat.Sciezka() + "/NAGLOWEK");
    EXPECT_FALSE(ZapiszPlikCaly(kat.Sciezka() + "/NAGLOWEK", "ramka"));
    EXPECT_TRUE(fs::is_directory(kat.Sciezka() + "/NAGLOWEK"));
    EXPECT_EQ(std::distance(fs::directory_iterator(kat.Sciezka()), fs::directory_iterator()), 1);
    EXPECT_FALSE(ZapiszPlikCaly("", "ramka"));
}

TEST(PlikCaly, BrakPlikuDoOdczytu) {
    KatalogTymczasowy kat;
    std::string bajty = "bez zmian";
    EXPECT_FALSE(CzytajPlikCaly(kat.Sciezka() + "/brak.txt", bajty));
    EXPECT_FALSE(CzytajPlikCaly(kat.Sciezka(), bajty));  // a folder is no file
    EXPECT_EQ(bajty, "bez zmian");
}

}  // namespace
