#pragma once
// Helpers for tests of the offline grid editors that are not goods: open an editor through the
// main window's item as a technician does, click and type into cells, save into BAZY.
#include <QApplication>
#include <QComboBox>
#include <QProgressBar>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "core/cp1250.h"
#include "forms/drop_down_list.h"
#include "forms/file_flows.h"
#include "offline/offline_grid_editor.h"
#include "offline/offline_main_window.h"
#include "offline_fixture.h"

namespace testy {

class EdytoryOffline : public OknaOffline {
public:
    // Titles and widths, in order.
    using Kolumny_ = std::vector<std::pair<std::string, int>>;

protected:
    static formy::ModelSiatki* M(EdytorBazyOffline* e) { return e->StringGrid1->Model(); }

    // The main window's item for the model; then the editor shown as the modal run would show it.
    void Otworz(const char* pozycja, EdytorBazyOffline* e, int typKasy, const std::string& nazwa) {
        Model(typKasy, nazwa);
        Kliknij(Form66, pozycja);
        Pokaz(*e);
    }
    static void KliknijKomorke(EdytorBazyOffline* e, int w, int k) { TestOkien::KliknijKomorke(e->StringGrid1, w, k); }
    // Types into the cell by keyboard and ends with Enter.
    static void WpiszDoKomorki(EdytorBazyOffline* e, int w, int k, const char* tekst) {
        e->StringGrid1->setFocus();
        e->StringGrid1->UstawBiezaca(w, k);
        // The first key opens the cell's editor, which takes the rest.
        const std::string t = tekst;
        QTest::keyClick(e->StringGrid1, t[0]);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(t.substr(1)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }
    // Gives the focus back to the grid, so an open list writes its cell.
    static void Opusc(EdytorBazyOffline* e) {
        e->StringGrid1->setFocus();
        QApplication::processEvents();
    }
    // Saves through BitBtn3 into BAZY/<nazwa> and waits for the worker; returns the file.
    std::string Zapisz(EdytorBazyOffline* e, const std::string& nazwa) {
        formy::UstawNastepnyPlik(QString::fromStdString(dane.Sciezka() + "/BAZY/" + nazwa));
        Kliknij(e, "BitBtn3");
        EXPECT_TRUE(Czekaj([e] { return !e->ZapisTrwa(); }));
        QApplication::processEvents();
        return Czytaj(Sciezka(nazwa));
    }
    static void Wiersz(EdytorBazyOffline* e, int w, const std::vector<std::string>& komorki) {
        for (std::size_t k = 0; k < komorki.size(); ++k) M(e)->UstawKomorke(w, static_cast<int>(k), komorki[k]);
    }
    static Kolumny_ Kolumny(EdytorBazyOffline* e) {
        Kolumny_ k;
        for (int c = 0; c < M(e)->LiczbaKolumn(); ++c) k.push_back({M(e)->Tytul(c), e->StringGrid1->columnWidth(c)});
        return k;
    }
};

}  // namespace testy
