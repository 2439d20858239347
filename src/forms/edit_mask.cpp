#include "forms/edit_mask.h"

#include <QStringList>

namespace formy {

QString MaskaQt(const QString& maskaVcl) {
    // Fields: mask ; save-literals ; blank. A ";" inside the mask is escaped with "\".
    QString maska;
    QStringList pola;
    QString biezace;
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
    const QChar pusty = pola.size() >= 3 && !pola[2].isEmpty() ? pola[2][0] : QChar('_');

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
                if (kZnaczaceWQt.contains(c)) maska += '\\';
                maska += c;
        }
    }
    if (maska.isEmpty()) return {};
    return maska + ';' + pusty;
}

}  // namespace formy
