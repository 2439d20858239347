#pragma once
// The object name of a control, given once. A factory takes either a plain name or the member
// that receives the control, through KV(member), which also names the control after it:
//
//     formy::Pole(this, KV(Edit1), {10, 10, 100, 21}, 5);                 // sets Edit1
//     formy::Pole(this, formy::Nazwa(Edit[i], formy::Nr("Edit", i + 1)), ...);  // array element
//     formy::Etykieta(this, "Label5", 10, 40, "CENA");                     // no member
//
// A member of another type than the control made is a fault of the window's code: the factory
// throws std::logic_error (every window is constructed by the tests, so it shows at once).
#include <QObject>
#include <QString>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace formy {

class Nazwa {
public:
    Nazwa(const char* nazwa) : tekst_(QString::fromUtf8(nazwa)) {}
    Nazwa(const QString& nazwa) : tekst_(nazwa) {}
    Nazwa(const std::string& nazwa) : tekst_(QString::fromStdString(nazwa)) {}
    template <class W>
    Nazwa(W*& cel, const QString& nazwa) : tekst_(nazwa) {
        ustaw_ = [&cel](QObject* o) {
            W* w = dynamic_cast<W*>(o);
            if (w) cel = w;
            return w != nullptr;
        };
    }
    template <class W>
    Nazwa(W*& cel, const char* nazwa) : Nazwa(cel, QString::fromUtf8(nazwa)) {}

    const QString& Tekst() const { return tekst_; }
    // Names the object and hands it to the member, if one was given.
    void Nadaj(QObject* o) const { Nadaj({o}); }
    // Names each object and hands the member the first of them of its type: a submenu is its
    // QMenu and its menu action, and the member may hold either.
    void Nadaj(std::initializer_list<QObject*> obiekty) const {
        for (QObject* o : obiekty) o->setObjectName(tekst_);
        if (!ustaw_) return;
        for (QObject* o : obiekty)
            if (ustaw_(o)) return;
        throw std::logic_error("Control " + tekst_.toStdString() + " is not of its member's type");
    }

private:
    QString tekst_;
    std::function<bool(QObject*)> ustaw_;  // hands the object to the member when it is of its type
};

// "Edit" and 3 give "Edit3"; "PTU " and 0 give "PTU A" (Litera).
QString Nr(const char* przedrostek, int numer);
QString Litera(const char* przedrostek, int odA);

}  // namespace formy

// The member and its name as one factory argument: KV(Edit1) is formy::Nazwa(Edit1, "Edit1").
#define KV(member) ::formy::Nazwa(member, #member)
