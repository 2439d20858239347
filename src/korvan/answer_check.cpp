/*
 * Checks a KORVAN answer in a fixed order: first against the command-error pattern, then against
 * the frame-error pattern, and only after both against the caller's own pattern. An error answer
 * is shown with the message DfErrorText finds for it, and PosStatus is set to the matching error
 * status. A pattern that boost cannot compile is reported as an internal error. The caller gets
 * the captured groups of the match that decided the result.
 */
#include "korvan/answer_check.h"

#include <boost/regex.hpp>

#include "core/cp1250.h"
#include "core/notify.h"
#include "core/pos_device.h"
#include "korvan/error_texts.h"

// Captures four groups: the command name, the "?" marker, the 1 to 4 digit code and the
// four-character token. The optional "@n" item is matched but not captured.
const char* const kWzorzecBleduPoleceniaDf =
    R"(\x02([a-z]{1,24})\t(?:@[0-9]{1,4}\t)?(\?)([0-9]{1,4})\t#([0-9A-Za-z]{4})\x03)";
const char* const kWzorzecBleduRamkiDf =
    R"(\x02(ERR)\t(?:@[0-9]{1,4}\t)?\?([0-9]{1,4})\t(?:cm([a-z]{1,24})\t)?(?:fd([a-z]{1,24})\t)?#([0-9A-Za-z]{4})\x03)";

namespace {

// Kind 0 picks the command-error text and 1 the frame-error text. Only the message part comes
// back, and it is empty when the code has no text.
std::string TekstBledu(const std::string& kod, std::uint8_t rodzaj) {
    std::string komunikat, sposob;
    DfErrorText(std::stoi(kod), rodzaj, komunikat, sposob);  // 1 to 4 digits: always a number
    return komunikat;
}

}  // namespace

std::vector<std::string> CheckKrvnAnswer(const std::string& odpowiedz, const std::string& wzorzec) {
    // Reset before any match, so an error status from an earlier answer never survives into this
    // check.
    PosStatus = STATUS_OK;
    std::vector<std::string> lista;
    try {
        lista = DopasowanieWyrazenia(odpowiedz, kWzorzecBleduPoleceniaDf);
        if (lista.size() == 4 && lista[1] == "?") {
            PokazBlad("Błąd (kod błędu: "_w + lista[2] + ")", TekstBledu(lista[2], 0));
            PosStatus = STATUS_POS_CMD_ERR;
            return lista;
        }
        lista = DopasowanieWyrazenia(odpowiedz, kWzorzecBleduRamkiDf);
        // The groups are ERR, the code, the optional cm name, the optional fd name and the token,
        // so five texts means both names are present.
        if (!lista.empty() && lista[0] == "ERR") {
            std::string naglowek = "Błąd ramki (kod błędu: #"_w + lista[1] + ")";
            // The optional items come back only when present, so with four texts the third may be
            // either; each is labelled by its own item code.
            if (lista.size() == 5) {
                naglowek += "\r\npolecenie: " + lista[2] + ",\tpole: " + lista[3];
            } else if (lista.size() == 4) {
                // The label comes from the answer itself: for "\tcmabc\t" the single name is the
                // command, otherwise it is the field.
                const bool polecenie = odpowiedz.find("\tcm" + lista[2] + "\t") != std::string::npos;
                naglowek += (polecenie ? "\r\npolecenie: " : "\r\npole: ") + lista[2];
            }
            PokazBlad(naglowek, TekstBledu(lista[1], 1));
            PosStatus = STATUS_POS_PROTO_ERR;
            return lista;
        }
        lista.clear();
        lista = DopasowanieWyrazenia(odpowiedz, wzorzec);
        PosStatus = STATUS_OK;
        return lista;
    } catch (const boost::regex_error& e) {
        PokazBlad("Fatal internal program error", std::string("Regex parser error. ") + e.what());
        return lista;
    }
}
