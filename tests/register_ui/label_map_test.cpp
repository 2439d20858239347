// The value-label map of the database dialogs: fields by model, the formatters, labels kept.
#include "register_ui/databases/label_map.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <memory>
#include <stdexcept>

#include "core/conversion.h"
#include "core/cp1250.h"
#include "core/records.h"
#include "support/qt_app.h"

namespace {

// Each label starts as "przed", so a label that Pokaz leaves alone can be told apart from one it
// set; the vector owns the labels so they outlive the map.
class MapaEtykietTest : public ::testing::Test {
protected:
    // The Qt application has to exist before any QLabel is made.
    void SetUp() override { testy::Aplikacja(); }
    // ModelKasy is global state read by Pokaz, so the model a test sets is cleared before the next
    // test.
    void TearDown() override { ModelKasy = {}; }
    QLabel* Etykieta() {
        etykiety_.push_back(std::make_unique<QLabel>("przed"));
        // The pointer stays valid as the vector grows, because each unique_ptr keeps its label
        // where it is.
        return etykiety_.back().get();
    }
    std::vector<std::unique_ptr<QLabel>> etykiety_;
};

TEST_F(MapaEtykietTest, FieldsByModelAndFormattersThatKeepUnknownValues) {
    QLabel* numer = Etykieta();
    QLabel* nazwa = Etykieta();
    QLabel* flaga = Etykieta();
    QLabel* duza = Etykieta();
    QLabel* kod = Etykieta();
    const bazy::MapaEtykiet m{
        {numer, {4, 4, 5, bazy::kBez, 6, 6, bazy::kKreski}},
        {nazwa, 0},
        {flaga, 1, bazy::TakNie},
        {duza, 2, bazy::TAKNIE},
        {kod, 3, bazy::Kody({{"0", "RABAT"}, {"1", "NARZUT"}})},
    };
    struct Przypadek {
        int model;
        std::vector<std::string> pola;
        std::vector<QString> oczekiwane;  // numer, nazwa, flaga, duza, kod
    };
    const Przypadek przypadki[] = {
        {1, {"Kawa"_w, "1", "0", "1", "7", "x", "y"}, {"7", "Kawa", "Tak", "NIE", "NARZUT"}},
        {3, {"Żur"_w, "0", "1", "0", "7", "8", "y"}, {"8", QString::fromUtf8("Żur"), "Nie", "TAK", "RABAT"}},
        // Unknown flag and code values, a model whose number label is left, one where it reads "---".
        {4, {"A", "2", "", "5", "7", "8", "9"}, {"przed", "A", "przed", "przed", "przed"}},
        {7, {"A", "1", "1", "0", "7", "8", "9"}, {"---", "A", "Tak", "TAK", "RABAT"}},
        // A register of no known model is shown as model 1.
        {0, {"B", "1", "1", "0", "7", "8", "9"}, {"7", "B", "Tak", "TAK", "RABAT"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.model);
        // Every label is reset before each case, so one that is left keeps "przed" and not the
        // previous case's text.
        for (auto& e : etykiety_) e->setText("przed");
        // Traced from the table: the number label shows field 4 under models 1 and 0, field 5
        // under model 3, stays as it was under 4 and reads "---" under 7.
        ModelKasy.TypKasy = static_cast<std::uint8_t>(p.model);
        m.Pokaz(p.pola);
        EXPECT_EQ((std::vector<QString>{numer->text(), nazwa->text(), flaga->text(), duza->text(), kod->text()}),
                  p.oczekiwane);
    }
    m.Resetuj();
    for (auto& e : etykiety_) EXPECT_EQ(e->text(), "---");
}

TEST_F(MapaEtykietTest, FormatterThatThrowsLeavesTheLabelsAfterIt) {
    QLabel* przed = Etykieta();
    QLabel* wadliwa = Etykieta();
    QLabel* po = Etykieta();
    const bazy::MapaEtykiet m{
        {przed, 0},
        {wadliwa, 1, [](const std::string& t) -> std::optional<QString> { return QString::number(kv::Calkowita(t)); }},
        {po, 2},
    };
    ModelKasy.TypKasy = 5;
    const std::vector<std::string> pola{"a", "x1", "c"};
    // Labels are filled in map order: "a" is set first, then Calkowita throws on "x1", so the
    // label after it is never reached.
    EXPECT_THROW(m.Pokaz(pola), kv::BladKonwersji);
    EXPECT_EQ(przed->text(), "a");
    EXPECT_EQ(po->text(), "przed");
}

}  // namespace
