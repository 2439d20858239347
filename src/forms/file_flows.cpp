/*
 * Lets a person pick a .txt file in a folder of the data folder and then writes bytes to it.
 * KatalogPlikow builds the folder path. PlikDoZapisuW and PlikDoOtwarciaZ open that folder in the
 * dialog seam and turn the chosen name into a file-system path. Saving adds the extension and,
 * when asked to, puts the overwrite question through CzyNadpisac before returning the path.
 * ZapiszPlik then writes the bytes and reports a failure.
 */
#include "forms/file_flows.h"

#include <QFile>
#include <filesystem>

#include "core/cp1250.h"
#include "core/notify.h"
#include "forms/seams.h"
#include "platform/whole_file.h"

namespace formy {

namespace {
const QString kFiltr = QStringLiteral("Text (*.txt)");
// The overwrite question installed by UstawPytanieONadpisanie; while it is empty, CzyNadpisac asks
// with a message box instead.
std::function<bool(const std::string&)> g_pytanie;

// encodeName gives the name as the file system's bytes, so std::filesystem and the writer see the
// same file the dialog showed.
std::string Sciezka(const QString& nazwa) { return QFile::encodeName(nazwa).toStdString(); }
}  // namespace

std::string KatalogPlikow(const char* podkatalog, bool utworz) {
    const std::string k = (std::filesystem::path(KatalogDanych()) / podkatalog).string();
    if (utworz) {
        std::error_code ec;
        // The error_code overload never throws: a failure leaves ec set, and the path is returned
        // anyway.
        std::filesystem::create_directories(k, ec);
    }
    return k;
}

std::string NazwaZRozszerzeniemTxt(const std::string& nazwa) {
    // The size check keeps compare inside the string: "a.txt" is kept, "ab" (two characters)
    // becomes "ab.txt", "x.Txt" becomes "x.Txt.txt".
    const bool ma = nazwa.size() >= 4 &&
                    (nazwa.compare(nazwa.size() - 4, 4, ".txt") == 0 || nazwa.compare(nazwa.size() - 4, 4, ".TXT") == 0);
    return ma ? nazwa : nazwa + ".txt";
}

std::optional<std::string> PlikDoZapisuW(const char* podkatalog, Nadpisanie nadpisanie, QWidget* rodzic) {
    const std::string katalog = KatalogPlikow(podkatalog, true);
    const QString wybrany = PlikDoZapisu(rodzic, QString(), QFile::decodeName(katalog.c_str()), kFiltr);
    if (wybrany.isEmpty()) return std::nullopt;
    // The extension is added before the existence check, so the question concerns the file that
    // will really be written.
    const std::string plik = NazwaZRozszerzeniemTxt(Sciezka(wybrany));
    std::error_code ec;
    // Short-circuit order: CzyNadpisac runs only for Zapytaj and an existing file; an exists()
    // error counts as absent, so no question is asked.
    if (nadpisanie == Nadpisanie::Zapytaj && std::filesystem::exists(plik, ec) && !CzyNadpisac(plik))
        return std::nullopt;
    return plik;
}

std::optional<std::string> PlikDoOtwarciaZ(const char* podkatalog, QWidget* rodzic) {
    const std::string katalog = KatalogPlikow(podkatalog, false);
    const QString wybrany = PlikDoOtwarcia(rodzic, QString(), QFile::decodeName(katalog.c_str()), kFiltr);
    if (wybrany.isEmpty()) return std::nullopt;
    return Sciezka(wybrany);
}

bool ZapiszPlik(const std::string& sciezka, const std::string& bajty) {
    const bool dobrze = ZapiszPlikCaly(sciezka, bajty);
    if (!dobrze) PokazBlad("Błąd zapisu do pliku."_w, "");
    return dobrze;
}

void UstawPytanieONadpisanie(std::function<bool(const std::string&)> pytanie) { g_pytanie = std::move(pytanie); }

bool CzyNadpisac(const std::string& plik) {
    // An installed question always wins over the message box.
    if (g_pytanie) return g_pytanie(plik);
    return Komunikat(nullptr, RodzajKomunikatu::Pytanie, "Kalvaro",
                     QString::fromUtf8("Podany plik juz istnieje.\nCzy nadpisać istniejący plik?"),
                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace formy
