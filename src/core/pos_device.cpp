/*
 * Holds the current device object and the status its last operation left, turns a status code into
 * its Polish text, and pulls the captured groups out of a device answer by a pattern.
 */
#include "core/pos_device.h"

#include <boost/regex.hpp>

#include "core/cp1250.h"

CPosDevice* PosDevice = nullptr;
int PosStatus = 0;

int GetPosStatus() { return PosStatus; }

std::string OpisStatusu(int status) {
    switch (status) {
        case STATUS_OK: return "STATUS_OK Operacja wykonana poprawnie."_w;
        case STATUS_NOK: return "STATUS_NOK Błąd wykonania (nieokreślony)."_w;
        case STATUS_ANSWER_ERR: return "STATUS_ANSWER_ERR Błędy sekwencji."_w;
        case STATUS_REGEXPARSER_ERR: return "STATUS_REGEXPARSER_ERR Błąd paresera (składnia wyrażenia)."_w;
        case STATUS_POS_CMD_ERR: return "STATUS_POS_CMD_ERR Niepoprawna sekwencja (lub błąd jej wykonania)"_w;
        case STATUS_POS_PROTO_ERR: return "STATUS_POS_PROTO_ERR Błędna ramka protokołu!"_w;
        case STATUS_POS_RTCGET_ERR: return "STATUS_POS_RTCGET_ERR Błąd odczytu daty/czasu drukarki."_w;
        // Any code not listed, such as 4, gives an empty text.
        default: return {};
    }
}

std::vector<std::string> DopasowanieWyrazenia(const std::string& tekst, const std::string& wzorzec) {
    const boost::regex re(wzorzec);
    boost::smatch m;
    std::vector<std::string> wynik;
    if (!boost::regex_search(tekst, m, re)) return wynik;
    // Group 0, the whole match, is skipped; groups that took no part are dropped, so later groups
    // move up: "(a)?(b)" on "b" gives just {"b"}.
    for (std::size_t i = 1; i < m.size(); ++i)
        if (m[i].matched) wynik.push_back(m[i].str());
    return wynik;
}
