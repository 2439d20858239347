/*
 * Translates VCL edit masks into Qt input masks and reads masked QLineEdits back. MaskaQt splits
 * the VCL mask into its fields and maps each mask character. TekstMaski and MaskaPusta derive from
 * the Qt mask which display positions are typed places and what blank Qt shows there, so the shown
 * text can be normalised to spaces and tested for emptiness.
 */
#include "forms/edit_mask.h"

#include <QLineEdit>
#include <QStringList>
#include <vector>

namespace formy {

QString MaskaQt(const QString& maskaVcl) {
    // Fields: mask ; save-literals ; blank. A ";" inside the mask is escaped with "\".
    QString maska;
    QStringList pola;
    QString biezace;
    // Each backslash pair is kept together, so an escaped ";" stays inside its field; a lone
    // backslash at the end is kept as it is.
    for (qsizetype i = 0; i < maskaVcl.size(); ++i) {
        const QChar c = maskaVcl[i];
        if (c == '\\' && i + 1 < maskaVcl.size()) {
            biezace += c;
            biezace += maskaVcl[++i];
        } else if (c == ';') {
            pola << biezace;
            biezace.clear();
        } else {
            biezace += c;
        }
    }
    pola << biezace;
    const QString& zrodlo = pola[0];
    // Example: "!90/90/00;1;_" splits into "!90/90/00", "1" and "_", giving the blank '_';
    // "9999,999999;1;0" has the digit '0' as blank, which becomes a space; a missing or empty
    // third field gives '_'.
    QChar pusty = pola.size() >= 3 && !pola[2].isEmpty() ? pola[2][0] : QChar('_');
    if (pusty.isLetterOrNumber()) pusty = ' ';

    static const QString kZnaczaceWQt = QStringLiteral("AaNnXx90DdHhBb#><!{}[];\\");
    for (qsizetype i = 0; i < zrodlo.size(); ++i) {
        const QChar c = zrodlo[i];
        const char a = c.toLatin1();
        switch (a) {
            case '0': maska += '9'; break;
            case '9': maska += '0'; break;
            case '#': maska += '#'; break;
            case 'L': maska += 'A'; break;
            case 'l': maska += 'a'; break;
            case 'A': maska += 'N'; break;
            case 'a': maska += 'n'; break;
            case 'C': maska += 'X'; break;
            case 'c': maska += 'x'; break;
            case '>': maska += '>'; break;
            case '<':
                // "<>" is one switch, so both characters are consumed and become Qt's '!'.
                if (i + 1 < zrodlo.size() && zrodlo[i + 1] == '>') {
                    maska += '!';
                    ++i;
                } else {
                    maska += '<';
                }
                break;
            case '!': break;          // leading blanks kept off: Qt has no such switch
            case '_': maska += ' '; break;
            case '\\':
                if (i + 1 < zrodlo.size()) {
                    const QChar n = zrodlo[++i];
                    if (kZnaczaceWQt.contains(n)) maska += '\\';
                    maska += n;
                }
                break;
            default:
                // Literals such as '/' or '-' pass unchanged; a literal that is a Qt mask letter,
                // like 'H', is escaped so that Qt keeps it literal.
                if (kZnaczaceWQt.contains(c)) maska += '\\';
                maska += c;
        }
    }
    // An empty mask field gives an empty string rather than a lone ";" and blank.
    if (maska.isEmpty()) return {};
    return maska + ';' + pusty;
}

namespace {

// For each character of the Qt mask's display: true where the person types, false for a literal.
std::vector<bool> MiejscaWpisywania(const QString& maskaQt) {
    std::vector<bool> miejsca;
    const QString wzor = maskaQt.section(';', 0, 0);
    static const QString kWpisywane = QStringLiteral("AaNnXx90DdHhBb#");
    for (qsizetype i = 0; i < wzor.size(); ++i) {
        const QChar c = wzor[i];
        // Case switches and grouping marks take no display position, so they add no entry; an
        // escaped character shows as one literal.
        if (c == '>' || c == '<' || c == '!' || c == '[' || c == ']' || c == '{' || c == '}') continue;
        if (c == '\\') {
            if (++i < wzor.size()) miejsca.push_back(false);
            continue;
        }
        miejsca.push_back(kWpisywane.contains(c));
    }
    return miejsca;
}

QChar ZnakPusty(const QString& maskaQt) {
    // The blank is the character after the last ";" (Qt writes ";_" at the end).
    const qsizetype p = maskaQt.lastIndexOf(';');
    // Without a ";", or with nothing after it, the blank is taken as a space.
    return p >= 0 && p + 1 < maskaQt.size() ? maskaQt[p + 1] : QChar(' ');
}

}  // namespace

QString TekstMaski(const QLineEdit* pole) {
    const QString maska = pole->inputMask();
    if (maska.isEmpty()) return pole->text();
    const auto miejsca = MiejscaWpisywania(maska);
    const QChar pusty = ZnakPusty(maska);
    QString t = pole->displayText();
    for (qsizetype i = 0; i < t.size() && i < static_cast<qsizetype>(miejsca.size()); ++i)
        if (miejsca[static_cast<std::size_t>(i)] && t[i] == pusty) t[i] = ' ';
    return t;
}

bool MaskaPusta(const QLineEdit* pole) {
    const QString maska = pole->inputMask();
    if (maska.isEmpty()) return pole->text().isEmpty();
    const auto miejsca = MiejscaWpisywania(maska);
    const QString t = TekstMaski(pole);
    for (qsizetype i = 0; i < t.size() && i < static_cast<qsizetype>(miejsca.size()); ++i)
        if (miejsca[static_cast<std::size_t>(i)] && t[i] != ' ') return false;
    return true;
}

}  // namespace formy
