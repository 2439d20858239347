/*
 * Holds every seam as a file-level global and sends each call to a queued test answer, a test
 * handler or the real Qt call. Message boxes and file dialogs first take a queued answer under the
 * lock. Failing that, they give the windowless default when BezOkien is on, and otherwise open a
 * real window. The clock, the folders and the end of the loop use a test value or function when
 * one is set, and the real source when it is empty or null. PrzywrocSzwy clears them all together.
 */
#include "forms/seams.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <deque>
#include <mutex>

#include "core/pc_clock.h"
#include "forms/device_wait_events.h"
#include "platform/data_dir.h"
#include "platform/port_list.h"

namespace formy {

namespace {
// Seams are set and used on the window thread; the lock only guards the records, which a
// test may read from anywhere.
std::mutex g_blokada;
// Answers are used first in, first out, one per message box, whichever box asks.
std::deque<QMessageBox::StandardButton> g_odpowiedzi;
std::vector<PokazanyKomunikat> g_komunikaty;
ObslugaModalna g_modalna;
std::deque<QString> g_pliki;
std::string g_katalog;
std::string g_katalogPortow;
std::function<void()> g_zakonczenie;
bool g_bezOkien = false;

// Returns the first of Ok, Yes, No and Cancel that the set has: Yes|No gives Yes, and a set with
// none of the four gives NoButton.
QMessageBox::StandardButton DomyslnyPrzycisk(QMessageBox::StandardButtons przyciski) {
    for (auto b : {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
        if (przyciski & b) return b;
    return QMessageBox::NoButton;
}

// jest tells a queued empty name (a cancel) apart from an empty queue, since both return an empty
// text.
QString NastepnyPlik(bool& jest) {
    std::lock_guard<std::mutex> l(g_blokada);
    jest = !g_pliki.empty();
    if (!jest) return {};
    QString p = g_pliki.front();
    g_pliki.pop_front();
    return p;
}
}  // namespace

QMessageBox::StandardButton Komunikat(QWidget* rodzic, RodzajKomunikatu rodzaj, const QString& tytul,
                                      const QString& tekst, QMessageBox::StandardButtons przyciski,
                                      QMessageBox::StandardButton domyslny) {
    // A default the box lacks is replaced: with Yes|No and a default of Ok, the default becomes
    // Yes.
    if (domyslny == QMessageBox::NoButton || !(przyciski & domyslny)) domyslny = DomyslnyPrzycisk(przyciski);
    {
        std::lock_guard<std::mutex> l(g_blokada);
        // Recorded before any answer is chosen, so queued and windowless answers also appear in
        // PokazaneKomunikaty.
        g_komunikaty.push_back({rodzaj, tytul, tekst});
        if (!g_odpowiedzi.empty()) {
            auto o = g_odpowiedzi.front();
            g_odpowiedzi.pop_front();
            return o;
        }
        // Checked only after the queue, so queued answers take precedence over the windowless
        // default.
        if (g_bezOkien) return domyslny;
    }
    // Pytanie gets the question icon.
    QMessageBox::Icon ikona = rodzaj == RodzajKomunikatu::Informacja    ? QMessageBox::Information
                              : rodzaj == RodzajKomunikatu::Ostrzezenie ? QMessageBox::Warning
                              : rodzaj == RodzajKomunikatu::Blad        ? QMessageBox::Critical
                                                                        : QMessageBox::Question;
    QMessageBox okno(ikona, tytul, tekst, przyciski, rodzic);
    // button() finds only buttons the box has, so only those are relabelled.
    if (QAbstractButton* b = okno.button(QMessageBox::Yes)) b->setText(QStringLiteral("TAK"));
    if (QAbstractButton* b = okno.button(QMessageBox::No)) b->setText(QStringLiteral("NIE"));
    okno.setDefaultButton(domyslny);
    okno.exec();
    return static_cast<QMessageBox::StandardButton>(okno.result());
}

void UstawNastepnaOdpowiedz(QMessageBox::StandardButton odpowiedz) {
    std::lock_guard<std::mutex> l(g_blokada);
    g_odpowiedzi.push_back(odpowiedz);
}

std::vector<PokazanyKomunikat> PokazaneKomunikaty() {
    std::lock_guard<std::mutex> l(g_blokada);
    return g_komunikaty;
}

int UruchomModalnie(QDialog& okno) {
    // The level object spans the whole run, for a test handler and for exec alike.
    PoziomModalny poziom;  // the handlers of the modal window are actions of their own
    // A set handler replaces exec entirely; this call does not show the dialog then.
    if (g_modalna) return g_modalna(okno);
    return okno.exec();
}

void UstawObslugeModalna(ObslugaModalna obsluga) { g_modalna = std::move(obsluga); }

QString PlikDoOtwarcia(QWidget* rodzic, const QString& tytul, const QString& katalog, const QString& filtr) {
    bool jest = false;
    QString p = NastepnyPlik(jest);
    // Under BezOkien with an empty queue, p is empty, which callers read as a cancelled choice.
    if (jest || g_bezOkien) return p;
    return QFileDialog::getOpenFileName(rodzic, tytul, katalog, filtr);
}

QString PlikDoZapisu(QWidget* rodzic, const QString& tytul, const QString& katalog, const QString& filtr) {
    bool jest = false;
    QString p = NastepnyPlik(jest);
    if (jest || g_bezOkien) return p;
    return QFileDialog::getSaveFileName(rodzic, tytul, katalog, filtr);
}

void UstawNastepnyPlik(const QString& nazwa) {
    std::lock_guard<std::mutex> l(g_blokada);
    g_pliki.push_back(nazwa);
}

// The program's one PC clock (core/pc_clock.h), seen as a QDateTime.
QDateTime Teraz() {
    const std::tm t = ChwilaKomputera();
    // tm_year counts from 1900 and tm_mon from 0, hence the + 1900 and + 1.
    return QDateTime(QDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday), QTime(t.tm_hour, t.tm_min, t.tm_sec));
}

void UstawZegar(std::function<QDateTime()> zegar) {
    if (!zegar) {
        UstawZegarKomputera(nullptr);
        return;
    }
    UstawZegarKomputera([zegar = std::move(zegar)] {
        const QDateTime c = zegar();
        std::tm t{};
        t.tm_year = c.date().year() - 1900;
        t.tm_mon = c.date().month() - 1;
        t.tm_mday = c.date().day();
        t.tm_hour = c.time().hour();
        t.tm_min = c.time().minute();
        t.tm_sec = c.time().second();
        // Qt numbers Monday 1 to Sunday 7 and tm_wday has Sunday 0; % 7 turns 7 into 0 and leaves
        // the other days alone.
        t.tm_wday = c.date().dayOfWeek() % 7;
        // dayOfYear starts at 1 and tm_yday at 0.
        t.tm_yday = c.date().dayOfYear() - 1;
        // -1 marks daylight saving as unknown.
        t.tm_isdst = -1;
        return t;
    });
}

// An empty override means the platform's folder, so setting an empty text puts the real folder
// back.
std::string KatalogDanych() { return g_katalog.empty() ? platform::KatalogDanych() : g_katalog; }
void UstawKatalogDanych(const std::string& katalog) { g_katalog = katalog; }

std::string KatalogPortow() { return g_katalogPortow.empty() ? platform::kKatalogTty : g_katalogPortow; }
void UstawKatalogPortow(const std::string& katalog) { g_katalogPortow = katalog; }

void ZakonczPetle() {
    if (g_zakonczenie) {
        g_zakonczenie();
        return;
    }
    // With no test handler set, the real message loop is asked to end.
    QCoreApplication::quit();
}

void UstawZakonczenie(std::function<void()> zakonczenie) { g_zakonczenie = std::move(zakonczenie); }

void BezOkien(bool wlacz) {
    std::lock_guard<std::mutex> l(g_blokada);
    g_bezOkien = wlacz;
}

void PrzywrocSzwy() {
    std::lock_guard<std::mutex> l(g_blokada);
    g_odpowiedzi.clear();
    g_komunikaty.clear();
    g_modalna = nullptr;
    g_pliki.clear();
    UstawZegarKomputera(nullptr);
    g_katalog.clear();
    g_katalogPortow.clear();
    g_zakonczenie = nullptr;
    g_bezOkien = false;
}

}  // namespace formy
