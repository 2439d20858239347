// Files written whole or not at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ctime>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/whole_file.h"
#include "support/file_size_limit.h"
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
    {
        LimitRozmiaruPliku limit(8);
        ASSERT_TRUE(limit.Ustawiony());
        EXPECT_FALSE(ZapiszPlikCaly(sciezka, std::string(64, 'x')));
    }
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

// What lies in the folder: name -> bytes.
std::map<std::string, std::string> Zawartosc(const std::string& katalog) {
    std::map<std::string, std::string> w;
    for (const auto& e : fs::directory_iterator(katalog)) CzytajPlikCaly(e.path().string(), w[e.path().filename().string()]);
    return w;
}

TEST(PlikZapisywany, RosnieObokCeluIZastepujeGoDopieroPrzyZatwierdzeniu) {
    KatalogTymczasowy kat;
    const std::string cel = kat.Sciezka() + "/baza.txt";
    ASSERT_TRUE(ZapiszPlikCaly(cel, "stara baza"));
    PlikZapisywanyCaly plik(cel);
    ASSERT_TRUE(plik.Otworz());
    ASSERT_TRUE(plik.Otworz());  // a second writer of the same file
    ASSERT_TRUE(plik.Dopisz("@DEVICEVER:\t\r\n"));
    ASSERT_TRUE(plik.Dopisz("linia\t\r\n"));
    // Written as it goes: the lines are on the disk beside the untouched target.
    auto teraz = Zawartosc(kat.Sciezka());
    ASSERT_EQ(teraz.size(), 2u);
    EXPECT_EQ(teraz["baza.txt"], "stara baza");
    for (const auto& [nazwa, bajty] : teraz) {
        if (nazwa != "baza.txt") {
            EXPECT_EQ(bajty, "@DEVICEVER:\t\r\nlinia\t\r\n");
        }
    }
    ASSERT_TRUE(plik.Zatwierdz());
    EXPECT_EQ(Zawartosc(kat.Sciezka()), (std::map<std::string, std::string>{{"baza.txt", "@DEVICEVER:\t\r\nlinia\t\r\n"}}));
    struct stat st {};
    ASSERT_EQ(::stat(cel.c_str(), &st), 0);
    const mode_t maska = ::umask(0);
    ::umask(maska);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~maska);
    EXPECT_FALSE(plik.Dopisz("po"));
    EXPECT_FALSE(plik.Zatwierdz());
}

TEST(PlikZapisywany, PorzuconyZnikaACelZostaje) {
    KatalogTymczasowy kat;
    const std::string stary = kat.Sciezka() + "/stary.txt", nowy = kat.Sciezka() + "/nowy.txt";
    ASSERT_TRUE(ZapiszPlikCaly(stary, "bez zmian"));
    {
        PlikZapisywanyCaly a(stary), b(nowy);
        ASSERT_TRUE(a.Otworz() && a.Dopisz("nowe"));
        ASSERT_TRUE(b.Otworz() && b.Dopisz("nowe"));
        a.Porzuc();  // b is dropped with the object
        EXPECT_FALSE(a.Zatwierdz());
    }
    EXPECT_EQ(Zawartosc(kat.Sciezka()), (std::map<std::string, std::string>{{"stary.txt", "bez zmian"}}));
    PlikZapisywanyCaly bezCelu(kat.Sciezka() + "/brak/plik.txt");
    EXPECT_FALSE(bezCelu.Otworz());
    EXPECT_FALSE(bezCelu.Dopisz("x"));
}

TEST(PlikZapisywany, BladZapisuPsujeCalyPlik) {
    KatalogTymczasowy kat;
    const std::string cel = kat.Sciezka() + "/baza.txt";
    ASSERT_TRUE(ZapiszPlikCaly(cel, "stara"));
    PlikZapisywanyCaly plik(cel);
    ASSERT_TRUE(plik.Otworz());
    {
        LimitRozmiaruPliku limit(8);
        ASSERT_TRUE(limit.Ustawiony());
        EXPECT_TRUE(plik.Dopisz("1234"));
        EXPECT_FALSE(plik.Dopisz("56789012"));
    }
    EXPECT_FALSE(plik.Dopisz("z"));  // once broken, always broken
    EXPECT_FALSE(plik.Zatwierdz());
    EXPECT_EQ(Zawartosc(kat.Sciezka()), (std::map<std::string, std::string>{{"baza.txt", "stara"}}));
}

// Sets the file's (or link's own) modification time to the given number of seconds ago.
void Postarz(const std::string& sciezka, long long sekund) {
    struct timespec czasy[2] {};
    czasy[0].tv_sec = czasy[1].tv_sec = static_cast<time_t>(std::time(nullptr) - sekund);
    ASSERT_EQ(::utimensat(AT_FDCWD, sciezka.c_str(), czasy, AT_SYMLINK_NOFOLLOW), 0) << sciezka;
}

TEST(PlikZapisywany, NastepnyZapisUsuwaTylkoStareResztkiZabitegoZapisu) {
    KatalogTymczasowy kat;
    const std::string k = kat.Sciezka() + "/";
    const std::string cel = k + "baza.txt";
    // What a killed save leaves, and what merely looks like it.
    struct Plik {
        const char* nazwa;
        long long wiek;  // seconds since the last change
        bool usuniety;
    };
    const Plik pliki[] = {
        {"baza.txt.tmp-Ab12Cd", 11 * 60, true},    // ours, stale
        {"baza.txt.tmp-zz9ZZ9", 10 * 60, true},    // ours, exactly ten minutes
        {"baza.txt.tmp-Xy34Zw", 5 * 60, false},    // ours, but changed five minutes ago
        {"baza.txt.tmp-ABC", 3600, false},         // not our pattern: too short
        {"baza.txt.tmp-Qw_rty", 3600, false},      // not our pattern: a character mkstemp never puts
        {"baza.txt.tmp-Ab12Cd.bak", 3600, false},  // not our pattern: more after it
        {"baza.txt.tmp-Ab12Cd7", 3600, false},     // not our pattern: a seventh letter
        {"inna.txt.tmp-Ab12Cd", 3600, false},      // another target's
        {"baza.txt.tmp-Ab12C", 3600, false},
    };
    for (const Plik& p : pliki) {
        ASSERT_TRUE(ZapiszPlikCaly(k + p.nazwa, p.nazwa));
        Postarz(k + p.nazwa, p.wiek);
    }
    // A folder and a link of the pattern are not files of a save.
    fs::create_directory(k + "baza.txt.tmp-Dir123");
    Postarz(k + "baza.txt.tmp-Dir123", 3600);
    ASSERT_TRUE(ZapiszPlikCaly(k + "cudzy.txt", "cudzy"));
    fs::create_symlink(k + "cudzy.txt", k + "baza.txt.tmp-Lnk123");
    Postarz(k + "baza.txt.tmp-Lnk123", 3600);
    // A save still running (killed saves hold no lock), its file not changed for an hour.
    PlikZapisywanyCaly trwa(cel);
    ASSERT_TRUE(trwa.Otworz() && trwa.Dopisz("w toku"));
    std::string trwajacy;
    for (const auto& e : fs::directory_iterator(kat.Sciezka())) {
        const std::string n = e.path().filename().string();
        if (n.rfind("baza.txt.tmp-", 0) == 0 && Zawartosc(kat.Sciezka())[n] == "w toku") trwajacy = n;
    }
    ASSERT_FALSE(trwajacy.empty());
    Postarz(k + trwajacy, 3600);

    ASSERT_TRUE(ZapiszPlikCaly(cel, "nowa baza"));

    auto teraz = Zawartosc(kat.Sciezka());
    EXPECT_EQ(teraz["baza.txt"], "nowa baza");
    for (const Plik& p : pliki) EXPECT_EQ(fs::exists(fs::symlink_status(k + p.nazwa)), !p.usuniety) << p.nazwa;
    EXPECT_TRUE(fs::is_directory(k + "baza.txt.tmp-Dir123"));
    EXPECT_TRUE(fs::is_symlink(k + "baza.txt.tmp-Lnk123"));
    EXPECT_EQ(teraz["cudzy.txt"], "cudzy");
    EXPECT_EQ(teraz[trwajacy], "w toku");
    // The running save ends as it would have.
    ASSERT_TRUE(trwa.Zatwierdz());
    EXPECT_EQ(Zawartosc(kat.Sciezka())["baza.txt"], "w toku");
    EXPECT_EQ(UsunStarePlikiTymczasowe(cel), 0);
}

// Descriptors of this process open on the file.
int OtwarteNa(const std::string& sciezka) {
    struct stat plik {};
    if (::stat(sciezka.c_str(), &plik) != 0) return 0;
    int n = 0;
    for (const auto& e : fs::directory_iterator("/proc/self/fd")) {
        struct stat st {};
        if (::stat(e.path().c_str(), &st) == 0 && st.st_ino == plik.st_ino && st.st_dev == plik.st_dev) ++n;
    }
    return n;
}

// Whether someone holds the file's lock: another open of it cannot take it.
bool Zablokowany(const std::string& sciezka) {
    const int fd = ::open(sciezka.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool zajety = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return zajety;
}

TEST(PlikZapisywany, SprzatanieNieBierzePlikuCzekajacegoNaZamiane) {
    // At its rename the saver still holds its temporary file open and locked, so another save's
    // clean-up leaves it even when it has aged past the clean-up's age, and the save ends whole.
    KatalogTymczasowy kat;
    const std::string cel = kat.Sciezka() + "/baza.txt";
    ASSERT_TRUE(ZapiszPlikCaly(cel, "stara baza"));
    struct Zwolnij {
        ~Zwolnij() { UstawZamiane(nullptr); }
    } zwolnij;
    std::string tymczasowa;
    int otwarte = -1, usuniete = -1;
    bool zablokowany = false;
    UstawZamiane([&](const std::string& t, const std::string& c) {
        tymczasowa = t;
        otwarte = OtwarteNa(t);
        zablokowany = Zablokowany(t);
        Postarz(t, 3600);
        usuniete = UsunStarePlikiTymczasowe(cel);
        return std::rename(t.c_str(), c.c_str()) == 0;
    });
    PlikZapisywanyCaly plik(cel);
    ASSERT_TRUE(plik.Otworz() && plik.Dopisz("nowa baza"));
    ASSERT_TRUE(plik.Zatwierdz());
    ASSERT_FALSE(tymczasowa.empty()) << "the saver never reached its rename";
    EXPECT_EQ(otwarte, 1);
    EXPECT_TRUE(zablokowany);
    EXPECT_EQ(usuniete, 0);
    EXPECT_EQ(Zawartosc(kat.Sciezka()), (std::map<std::string, std::string>{{"baza.txt", "nowa baza"}}));
    EXPECT_EQ(OtwarteNa(cel), 0);  // closed once it has the target's name
}

}  // namespace
