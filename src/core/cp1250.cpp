/*
 * Converts between UTF-8 and Windows-1250 at run time using the header's byte table, replacing
 * what cannot be converted instead of failing.
 */
#include "core/cp1250.h"

std::string Utf8DoCp1250(std::string_view utf8) {
    std::string w;
    w.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp;
        try {
            // A bad lead byte, or a sequence cut off at the end, costs one byte and one '?', and
            // then decoding resumes.
            cp = kv::cp1250::NastepnyZnak(utf8, i);
        } catch (const std::invalid_argument&) {
            ++i;
            w.push_back('?');
            continue;
        }
        int b = kv::cp1250::BajtDla(cp);
        w.push_back(b < 0 ? '?' : static_cast<char>(b));
    }
    return w;
}

std::string Cp1250DoUtf8(std::string_view cp1250) {
    std::string w;
    w.reserve(cp1250.size() * 2);
    for (char c : cp1250) {
        auto b = static_cast<unsigned char>(c);
        char32_t cp = b < 0x80 ? b : kv::cp1250::kGorna[b - 0x80];
        // Bytes that the code page leaves undefined become U+FFFD.
        if (cp == 0) cp = 0xFFFD;
        if (cp < 0x80) {
            w.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            w.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            w.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            w.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            w.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            w.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return w;
}
