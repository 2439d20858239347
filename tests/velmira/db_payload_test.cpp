// The "#p" payload of every record type and model, byte for byte, the refusals that send
// nothing, and read answers taken apart into a record.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/cp1250.h"
#include "db_samples.h"
#include "velmira/db_catalogue.h"
#include "velmira/db_record_io.h"

namespace {

using namespace kv::baza;

// Test notation: '|' TAB, '^' LF, '~' 0xFE; "Łódź" stands in every name.
std::string Linia(std::string t) {
    // Turns the readable notation into wire bytes one character at a time, so "#p7~1~1|a^" becomes
    // #p7, 0xFE, 1, 0xFE, 1, TAB, a, LF.
    for (char& c : t) {
        if (c == '|') c = '\t';
        else if (c == '^') c = '\n';
        else if (c == '~') c = '\xFE';
    }
    return t;
}
// The bytes the expected payload carries where its notation writes NAZWA; since Payload hands the
// builder "Łódź"_w, the builder is expected to change the name's bytes on the way out.
const std::string kLodzMazovia = "\x9C\xA2""d\xA6";
// Puts kLodzMazovia in place of the first NAZWA only, then applies the notation; each case has at
// most one name.
std::string ZNazwa(std::string t) {
    const auto p = t.find("NAZWA");
    if (p != std::string::npos) t.replace(p, 5, kLodzMazovia);
    return Linia(t);
}

// Builds the write payload; a missing layout, a wrong field count or a refusal comes back as text
// in angle brackets, so a failed comparison shows why rather than an empty string.
std::string Payload(std::uint8_t baza, std::uint8_t model, std::vector<std::string> pola) {
    const UkladRekordu* u = UkladDla(baza, model);
    if (!u) return "<no type>";
    if (pola.size() != u->LiczbaPol()) return "<field count " + std::to_string(pola.size()) + ">";
    for (auto& p : pola)
        if (p == "Łódź") p = "Łódź"_w;
    std::string w;
    Odmowa o;
    if (!ZbudujPayloadZapisu(*u, baza, pola, w, o)) return "<refused: " + o.komunikat + ">";
    return w;
}

// Appends b to a copy of a; used to assemble the long cashier records from shared runs.
std::vector<std::string> Powtorz(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// Repeats s n times; an n of 0 or less gives an empty string.
std::string Razy(const std::string& s, int n) {
    std::string w;
    for (int i = 0; i < n; ++i) w += s;
    return w;
}

struct Przypadek {
    const char* opis;
    std::uint8_t baza;
    std::uint8_t model;
    std::vector<std::string> pola;
    std::string oczekiwany;  // in the notation above
};

// Two-decimal amounts go out as whole hundredths without a separator, "10.01" as 1001; the comma
// in the second must give the same 1002.
const std::vector<std::string> kKwoty7 = {"10.01", "10,02", "10.03", "10.04", "10.05", "10.06", "10.07"};
const std::vector<std::string> kRabaty8 = {"2.01", "2.02", "2.03", "2.04", "2.05", "2.06", "2.07", "2.08"};

std::vector<Przypadek> Przypadki() {
    const std::string k7 = "1001|1002|1003|1004|1005|1006|1007|";
    const std::string r8 = "201|202|203|204|205|206|207|208|";
    // The model 5 and 7 cashier: 16 leading fields, 7 takings, 11 amounts, 8 discounts, two texts
    // and record number 8, 45 fields; the record number travels only in the header "#p2~1~8".
    auto omra = Powtorz(Powtorz(Powtorz(Powtorz(Powtorz(
                    {"Łódź", "0003", "1", "2", "3", "4", "5", "0", "0", "0", "0", "31", "1", "1", "3", "4"},
                    kKwoty7), {"10.08", "1.11", "1.12", "1.13", "1.14", "1.15", "1.16", "1.17", "1.18", "5.01", "5.02"}),
                    kRabaty8), {"42", "12:30"}), {"8"});
    // Fields 2..13 end in 0xFE and fields 14 and 15 in TAB, so the expected line switches
    // separator at "3|4|".
    const std::string omraLinia = "#p2~1~8|NAZWA^0003^1~2~3~4~5~0~0~0~0~31~1~1~3|4|" + k7 +
                                  "1008|111|112|113|114|115|116|117|118|501|502|" + r8 + "42|12:30|";
    // The model 6 cashier: 7 leading fields, 27 amounts "12.50" sent as 1250, then two texts, the
    // field "6" and record number 3, 38 fields in all.
    std::vector<std::string> kestra = {"Łódź", "0004", "7", "0", "1", "3", "4"};
    for (int i = 0; i < 27; ++i) kestra.push_back("12.50");
    kestra.insert(kestra.end(), {"42", "12:30", "6", "3"});
    // Goods for models 5..7: price "100" goes as 10000 hundredths, quantity "0,5" as 500
    // thousandths, "12,3" as 1230, VAT letter C as digit 2, record number 20 in the header, and
    // the empty next-record field not at all.
    auto omraGoods = std::vector<std::string>{"Łódź", "456", "100", "0,5", "12,3", "0", "1", "16",
                                              "24", "01", "09", "2", "C", "20", ""};
    const std::string omraGoodsLinia = "#p5~1~20|NAZWA^456^10000|500|1230|0~1~16~24~01~09~2~2~";
    // Worked cases below: "00,00" goes as 0, quantities keep three decimals ("01,000" as 1000),
    // rates four ("4,2512" as 42512, "3.9" as 39000), an empty amount stays empty, and each record
    // number moves into the header.
    return {
        {"package, the worked example", 0, 0, {"Łódź", "1,50", "00,00", "00,00", "3"}, "#p0~1~3|NAZWA^150|0|0|"},
        {"key", 1, 1, {"120", "01,000", "1", "5"}, "#p1~1~5|120|1000|1~"},
        {"key of model 0", 1, 0, {"120", "0,5", "0", "60"}, "#p1~1~60|120|500|0~"},
        {"key of model 7, the worked example", 1, 7, {"120", "1", "1", "5", "2"}, "#p1~1~5|120|1000|1~2~"},
        {"cashier 1", 2, 1,
         Powtorz(Powtorz(Powtorz({"Łódź", "0001", "3", "4"}, kKwoty7), {"1.11", "1.12", "1.13", "1.14", "99.99"}),
                 Powtorz(kRabaty8, {"42", "12:30", "1"})),
         "#p2~1~1|NAZWA^0001^3|4|" + k7 + "111|112|113|114|9999|" + r8 + "42|12:30|"},
        {"cashier 2 (same layout)", 2, 2,
         Powtorz(Powtorz(Powtorz({"Łódź", "0001", "3", "4"}, kKwoty7), {"1.11", "1.12", "1.13", "1.14", "99.99"}),
                 Powtorz(kRabaty8, {"42", "12:30", "2"})),
         "#p2~1~2|NAZWA^0001^3|4|" + k7 + "111|112|113|114|9999|" + r8 + "42|12:30|"},
        {"cashier 3", 2, 3,
         Powtorz(Powtorz(Powtorz({"Łódź", "0002", "1", "0", "3", "4"}, kKwoty7),
                         {"1.11", "1.12", "1.13", "1.14", "99.99", "5.01", "5.02"}),
                 Powtorz(kRabaty8, {"42", "12:30", "2"})),
         "#p2~1~2|NAZWA^0002^1~0~3|4|" + k7 + "111|112|113|114|9999|501|502|" + r8 + "42|12:30|"},
        {"driver, model 4", 2, 4,
         {"Łódź", "0005", "10.01", "10.02", "10.03", "10.04", "10.05", "11", "12", "13", "14", "10.06",
          "10.07", "10.08", "10.09", "1:00", "16"},
         "#p2~0~16|NAZWA^0005^1001|1002|1003|1004|1005|11|12|13|14|1006|1007|1008|1009|1:00|"},
        {"cashier 5", 2, 5, omra, omraLinia},
        {"cashier 6, amounts with a point", 2, 6, kestra,
         "#p2~1~3|NAZWA^0004^7~0~1~3|4|" + Razy("1250|", 27) + "42|12:30|6|"},
        {"cashier 7", 2, 7, omra, omraLinia},
        {"payment form", 3, 1, {"Łódź", "2", "0,00", "4"}, "#p3~1~4|NAZWA^2~0|"},
        {"payment form of model 0", 3, 0, {"Łódź", "1", "1.5", "1"}, "#p3~1~1|NAZWA^1~150|"},
        {"payment form 4", 3, 4, {"Łódź", "3", "", "2"}, "#p3~1~2|NAZWA^3~|"},
        {"payment form 5", 3, 5, {"Łódź", "EUR", "5", "4,2512", "1.00", "2,50", "8"}, "#p3~1~8|NAZWA^EUR^5~42512|100|250|"},
        {"payment form 6", 3, 6, {"Łódź", "", "1", "", "", "", "7"}, "#p3~1~7|NAZWA^^1~|||"},
        {"payment form 7", 3, 7, {"Łódź", "USD", "5", "3.9", "0", "0", "1"}, "#p3~1~1|NAZWA^USD^5~39000|0|0|"},
        {"discount", 4, 1, {"Łódź", "5.00", "0", "0", "1"}, "#p4~1~1|NAZWA^500|0~0~"},
        {"discount of model 3", 4, 3, {"Łódź", "10", "1", "2", "8"}, "#p4~1~8|NAZWA^1000|1~2~"},
        {"discount, model 4", 4, 4, {"Łódź", "1.50", "7.25", "16"}, "#p4~0~16|NAZWA^150|725|"},
        {"discount 5", 4, 5, {"Łódź", "2,00", "1", "2", "3.33", "2"}, "#p4~1~2|NAZWA^200|1~2~333|"},
        {"discount 6", 4, 6, {"Łódź", "2,00", "1", "2", "3.33", "2"}, "#p4~1~2|NAZWA^200|1~2~333|"},
        {"discount 7", 4, 7, {"Łódź", "0,01", "0", "0", "0", "3"}, "#p4~1~3|NAZWA^1|0~0~0|"},
        {"goods 1, the worked example", 5, 1, {"Łódź", "5901234123457", "12.50", "00,000", "0", "B", "17", "x"},
         "#p5~1~17|NAZWA^5901234123457^1250|0|0~1~"},
        {"goods 2: value after the rate", 5, 2,
         {"Łódź", "0000000000000", "1,99", "2.5", "3", "G", "9.95", "18", "x"},
         "#p5~1~18|NAZWA^0000000000000^199|2500|3~6~995|"},
        {"goods 3", 5, 3, {"Łódź", "123", "0,01", "1,000", "0,01", "1", "0", "15", "A", "19", "y"},
         "#p5~1~19|NAZWA^123^1|1000|1|1~0~15~0~"},
        {"goods 4: flag 0, rate after the base number", 5, 4,
         {"Łódź", "123", "D", "3,10", "1", "4.00", "0.250", "21", ""}, "#p5~0~21|NAZWA^123|3~310|1000|400|250|"},
        {"goods 5", 5, 5, omraGoods, omraGoodsLinia},
        {"goods 6", 5, 6, omraGoods, omraGoodsLinia},
        {"goods 7", 5, 7, omraGoods, omraGoodsLinia},
        {"goods group", 7, 0, {"Łódź", "1234.56", "16"}, "#p7~1~16|NAZWA^123456|"},
        {"goods group of model 5", 7, 5, {"Łódź", "", "1"}, "#p7~1~1|NAZWA^|"},
    };
}

// Compares each case's built payload with its expected line after both notations are applied,
// traced under the case's description.
TEST(DbPayload, EveryTypeAndModelByteForByte) {
    for (const auto& p : Przypadki()) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(Payload(p.baza, p.model, p.pola), ZNazwa(p.oczekiwany));
    }
}

// Every layout marked zapis must be hit by at least one case above, so a writable layout cannot be
// added without a byte-for-byte check.
TEST(DbPayload, EveryTypeThatIsWrittenIsInTheTable) {
    std::set<const UkladRekordu*> pokryte;
    for (const auto& p : Przypadki()) pokryte.insert(UkladDla(p.baza, p.model));
    for (const UkladRekordu* u : WszystkieUklady())
        if (u->zapis) {
            EXPECT_TRUE(pokryte.count(u)) << u->typ;
        }
}

// Both separators give the same payload, and a sign survives: "-2,5" goes as -250 hundredths.
TEST(DbPayload, CommaAndPointAreSentAlike) {
    EXPECT_EQ(Payload(7, 0, {"a", "12,50", "1"}), Payload(7, 0, {"a", "12.50", "1"}));
    EXPECT_EQ(Payload(7, 0, {"a", "-2,5", "1"}), Linia("#p7~1~1|a^-250|"));
}

TEST(DbPayload, RefusedRecordsGiveNoPayload) {
    using P = Przyczyna;
    // n fields "1", field i holding the text.
    auto pola = [](std::size_t n, std::size_t i, std::string t) {
        std::vector<std::string> v(n, "1");
        v[i] = std::move(t);
        return v;
    };
    struct Odmowiony {
        const char* opis;
        std::uint8_t baza, model;
        std::vector<std::string> pola;
        const char* wKomunikacie;
        Przyczyna przyczyna;
    };
    // Each row names its layout, a field list of exactly that layout's size, text that must appear
    // in the message or the advice, and the expected reason.
    const std::vector<Odmowiony> tabela = {
        {"TAB in a name", 0, 0, {"a\tb", "1", "", "", "1"}, "Nazwa", P::ZakazanyZnak},
        {"LF in a password", 2, 4, {"a", "x\ny", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "1"}, "Haslo",
         P::ZakazanyZnak},
        {"CR in a barcode", 5, 1, {"a", "12\r", "1", "1", "0", "A", "1", ""}, "KodKreskowy", P::ZakazanyZnak},
        {"0xFE typed as a letter", 3, 5, {"a", "\xFE", "5", "1", "1", "1", "1"}, "Symbol", P::ZakazanyZnak},
        {"ESC in a name", 7, 0, {"a\x1B\\", "1", "1"}, "Nazwa", P::ZakazanyZnak},
        {"XOFF in a name", 5, 2, {"Ser\x13", "1", "1", "1", "0", "A", "1", "1", ""}, "XOFF", P::ZakazanyZnak},
        {"XON in a password", 2, 1, pola(27, 1, "12\x11" "4"), "XON (0x11)", P::ZakazanyZnak},
        {"amount with three decimals", 0, 0, {"a", "12,345", "", "", "1"}, "Cena", P::ZlaLiczba},
        {"amount with letters", 0, 0, {"a", "12zł", "", "", "1"}, "Cena", P::ZlaLiczba},
        {"amount with two separators", 4, 1, {"a", "1.2.3", "0", "0", "1"}, "Wartosc", P::ZlaLiczba},
        {"quantity with four decimals", 1, 1, {"1", "1,0005", "1", "1"}, "Ilosc", P::ZlaLiczba},
        {"rate with five decimals", 3, 7, {"a", "", "5", "4,12345", "", "", "1"}, "Kurs", P::ZlaLiczba},
        {"record number not a number", 7, 0, {"a", "1", "1a"}, "numer rekordu", P::ZlaLiczba},
        {"empty record number", 7, 0, {"a", "1", ""}, "numer rekordu", P::ZlaLiczba},
        {"name beyond the recoding", 7, 0, {std::string(540, 'n'), "1", "1"}, "Nazwa", P::ZaDlugiTekst},
        {"frame over 2047 bytes", 3, 5, {"a", std::string(2100, 's'), "5", "1", "1", "1", "1"}, "2047",
         P::ZaDlugaRamka},
        {"parking ticket", 8, 1, {"WA1", "a", "1", "2", "3", "4", "5", "1"}, "tylko odczyta", P::Inna},
    };
    for (const auto& p : tabela) {
        SCOPED_TRACE(p.opis);
        const UkladRekordu* u = UkladDla(p.baza, p.model);
        ASSERT_NE(u, nullptr);
        ASSERT_EQ(p.pola.size(), u->LiczbaPol());
        // The sentinel shows that a refusal leaves the output string as it was rather than half
        // built.
        std::string payload = "untouched";
        Odmowa o;
        EXPECT_FALSE(ZbudujPayloadZapisu(*u, p.baza, p.pola, payload, o));
        EXPECT_EQ(payload, "untouched");
        const std::string tekst = o.komunikat + " " + o.sposob;
        // The expected text is written in UTF-8 and converted with Utf8DoCp1250 first, so the
        // message must hold it in the converted form.
        EXPECT_NE(tekst.find(Utf8DoCp1250(p.wKomunikacie)), std::string::npos) << tekst;
        // Every refusal must also carry advice, not only a message.
        EXPECT_FALSE(o.sposob.empty());
        EXPECT_EQ(o.przyczyna, p.przyczyna);
    }
}

// The VAT field goes only as exactly one of the letters A..G, on every goods layout: anything
// else, case and blanks included, is refused before anything is built, naming the field and
// the letters.
TEST(DbPayload, AVatFieldOtherThanOneLetterAToGIsRefused) {
    // Runs over goods models 1..7 and finds the field by name, so the check does not depend on
    // where each layout puts StawkaPTU.
    for (std::uint8_t model = 1; model <= 7; ++model) {
        SCOPED_TRACE("model " + std::to_string(model));
        const UkladRekordu* u = UkladDla(kTowary, model);
        ASSERT_NE(u, nullptr);
        const int pole = Pole(*u, "StawkaPTU");
        ASSERT_GE(pole, 0);
        // Sample record 3 fills every other field with a valid value, so only the VAT field can
        // cause a refusal.
        std::vector<std::string> pola = PrzykladowyRekord(*u, 3);
        // The seven letters go, each as its digit in the one byte where their payloads differ.
        std::vector<std::string> dobre;
        for (char litera = 'A'; litera <= 'G'; ++litera) {
            pola[static_cast<std::size_t>(pole)] = std::string(1, litera);
            Odmowa o;
            ASSERT_TRUE(ZbudujPayloadZapisu(*u, kTowary, pola, dobre.emplace_back(), o)) << litera << ": " << o.komunikat;
        }
        // Finds the first byte where the A and B payloads differ; that is where the VAT digit
        // sits.
        std::size_t cyfra = 0;
        while (cyfra < dobre[0].size() && dobre[0][cyfra] == dobre[1][cyfra]) ++cyfra;
        // Each payload must equal A's except at that byte, which holds '0' + i: A as 0, B as 1,
        // through G as 6.
        for (std::size_t i = 0; i < dobre.size(); ++i) {
            std::string oczekiwany = dobre[0];
            oczekiwany[cyfra] = static_cast<char>('0' + i);
            EXPECT_EQ(dobre[i], oczekiwany) << i;
        }
        // Covers a foreign letter, two letters, empty, lower case, blanks on either side, the next
        // letter H, a digit and a single high byte.
        for (const std::string zla : {"Z", "BB", "", "a", "g", " A", "A ", "H", "0", "\xC1"}) {
            SCOPED_TRACE("\"" + zla + "\"");
            pola[static_cast<std::size_t>(pole)] = zla;
            std::string payload = "untouched";
            Odmowa o;
            EXPECT_FALSE(ZbudujPayloadZapisu(*u, kTowary, pola, payload, o));
            EXPECT_EQ(payload, "untouched");
            EXPECT_EQ(o.przyczyna, Przyczyna::ZlaStawka);
            // The message quotes the refused value between the Polish quotation marks, so an empty
            // value shows as nothing between them.
            EXPECT_EQ(o.komunikat, "Rekord nie został wysłany: pole StawkaPTU „"_w + zla + "” nie jest stawką PTU."_w);
            EXPECT_EQ(o.sposob, "Wpisz stawkę PTU jedną wielką literą od A do G."_w);
        }
    }
}

TEST(DbPayload, FrameOfExactly2047BytesStillGoes) {
    const UkladRekordu* u = UkladDla(7, 0);
    // "#p7" FE "1" FE "1" TAB name LF TAB: 10 bytes around the name, 6 around the payload.
    std::vector<std::string> pola = {std::string(539, 'n'), "", "1"};
    std::string p;
    Odmowa o;
    const UkladRekordu* f = UkladDla(3, 5);
    std::vector<std::string> forma = {"n", "", "5", "", "", "", "1"};
    // wokol is the size of this payload with a one-byte name and empty symbol; a symbol of 2047 -
    // 6 - wokol bytes makes payload plus 6 exactly 2047.
    const std::size_t wokol = Linia("#p3~1~1|n^^5~|||").size();
    forma[1] = std::string(2047 - 6 - wokol, 's');
    ASSERT_TRUE(ZbudujPayloadZapisu(*f, 3, forma, p, o)) << o.komunikat;
    EXPECT_EQ(p.size() + 6, 2047u);
    // One more byte makes 2048 and must be refused.
    forma[1] += 's';
    EXPECT_FALSE(ZbudujPayloadZapisu(*f, 3, forma, p, o));
    // A name of 539 bytes still goes, one below the 540 the refusal table rejects.
    EXPECT_TRUE(ZbudujPayloadZapisu(*u, 7, pola, p, o));
}

TEST(DbPayload, RequestPayloads) {
    // Goods reads differ by model: model 2 sends "1", 0xFE and the number, models 1 and 5 only the
    // number; every request ends in TAB.
    EXPECT_EQ(PayloadOdczytuTowaru(7, 2), Linia("$b1~7|"));
    EXPECT_EQ(PayloadOdczytuTowaru(0, 1), Linia("$b0|"));
    EXPECT_EQ(PayloadOdczytuTowaru(12, 5), Linia("$b12|"));
    EXPECT_EQ(PayloadOdczytuRekordu(3, 4), Linia("$r3~4|"));
    EXPECT_EQ(PayloadStanuBazy(1), Linia("$w1|"));
    EXPECT_EQ(PayloadUsuniecia(8, 15), Linia("#d8~15|"));
}

// ---- Read answers ----

std::vector<std::string> Wypelnij(std::uint8_t baza, std::uint8_t model, std::vector<std::string> czesci,
                                  std::vector<std::string> pola = {}, bool* ok = nullptr) {
    // Starts every field as "old" unless fields are given, so a test can see which fields an
    // answer filled and which it left.
    const UkladRekordu* u = UkladDla(baza, model);
    if (pola.empty()) pola.assign(u->LiczbaPol(), "old");
    Odmowa o;
    // The result flag is handed back only when ok is given; the fields are returned either way.
    const bool w = WypelnijZOdpowiedzi(*u, czesci, pola, o);
    if (ok) *ok = w;
    return pola;
}

TEST(DbAnswer, GoodsOfModel1) {
    // Model 1 goods: price 1250 reads back as "12.50", quantity 2500 as "2.500", VAT digit 1 as
    // "B", and the goods answer also fills record number 17 and the next-record field 18.
    const auto r = Wypelnij(5, 1, {kLodzMazovia, "5901234123457", "1250", "2500", "3", "1", "17", "18"});
    EXPECT_EQ(r, (std::vector<std::string>{"Łódź"_w, "5901234123457", "12.50", "2.500", "3", "B", "17", "18"}));
}

TEST(DbAnswer, GoodsDatePartsGetTwoDigitsAndValueItsWideForm) {
    // Hundredths and thousandths gain a leading zero, 5 as "0.05", 1 as "0.001", -250 as "-2.50";
    // date pieces 9, 3, 7 become "09", "03", "07", and VAT digit 6 is "G".
    const auto r = Wypelnij(5, 5, {"n", "1", "5", "1", "-250", "0", "1", "3", "9", "3", "7", "0", "6", "4", "0"});
    EXPECT_EQ(r[2], "0.05");
    EXPECT_EQ(r[3], "0.001");
    EXPECT_EQ(r[4], "-2.50");
    EXPECT_EQ(r[8], "09");
    EXPECT_EQ(r[9], "03");
    EXPECT_EQ(r[10], "07");
    EXPECT_EQ(r[12], "G");
    EXPECT_EQ(r[13], "4");
    EXPECT_EQ(r[14], "0");
}

TEST(DbAnswer, JxKeyPaymentFormFromTheFourthPieceAndRecordNumberKept) {
    // Four pieces for five fields: piece 3 fills the payment form at field 4, and the record
    // number at field 3 stays "old".
    const auto r = Wypelnij(1, 7, {"120", "1000", "1", "2"});
    EXPECT_EQ(r, (std::vector<std::string>{"120", "1.000", "1", "old", "2"}));
}

TEST(DbAnswer, GraventCashierPiecesLandInTheirOwnFields) {
    std::vector<std::string> c;
    // Thirty pieces 100..129 for a 31-field layout fill fields 0..29 and leave the record number
    // at 30.
    for (int i = 0; i < 30; ++i) c.push_back(std::to_string(100 + i));
    const auto r = Wypelnij(2, 3, c);
    EXPECT_EQ(r[25], "1.25");  // sixth discount amount from piece 25
    EXPECT_EQ(r[26], "1.26");
    EXPECT_EQ(r[2], "102");    // flags as sent
    EXPECT_EQ(r[29], "129");   // working time as sent
    EXPECT_EQ(r[30], "old");   // record number kept
}

TEST(DbAnswer, ParkingTicketRecodesOnlyTheMake) {
    // Only field 1, the make, is recoded; the high byte in field 0 passes through as received.
    const auto r = Wypelnij(8, 6, {"WA\xA2", kLodzMazovia, "24", "01", "09", "12", "30"});
    EXPECT_EQ(r, (std::vector<std::string>{"WA\xA2", "Łódź"_w, "24", "01", "09", "12", "30", "old"}));
}

TEST(DbAnswer, PaymentFormRateAndMissingPiecesAreEmpty) {
    // A short answer: rate 42512 reads as "4.2512", the two fields with no piece become empty, and
    // the record number stays "old".
    const auto r = Wypelnij(3, 5, {"n", "EUR", "5", "42512"});
    EXPECT_EQ(r, (std::vector<std::string>{"n", "EUR", "5", "4.2512", "", "", "old"}));
}

TEST(DbAnswer, APieceThatDoesNotConvertLeavesTheRecordAsItWas) {
    struct Zly { std::uint8_t baza, model; std::vector<std::string> czesci; };
    const std::vector<Zly> tabela = {
        {5, 1, {"n", "1", "1250", "1", "0", "", "1", "0"}},     // empty rate piece
        {5, 2, {"n", "1", "12x", "1", "0", "1", "1", "1", "0"}}, // price not a number
        {5, 3, {"n", "1"}},                                      // answer too short to hold a rate
        {0, 1, {"n", "1", "1", "abc"}},                          // package amount
        {1, 1, {"1", "1.5", "1"}},                               // quantity with a point
    };
    // Every field must still read "old", so a bad piece anywhere, even after good ones, writes
    // nothing into the record.
    for (const auto& z : tabela) {
        bool ok = true;
        const auto r = Wypelnij(z.baza, z.model, z.czesci, {}, &ok);
        EXPECT_FALSE(ok);
        for (const auto& p : r) EXPECT_EQ(p, "old");
    }
}

}  // namespace
