#include "app/startup.h"

#include <QTimer>
#include <exception>

#include "app/application.h"
#include "app/decimal_separator.h"
#include "app/message_window.h"
#include "app/settings_window.h"
#include "dbfiles/archive_dialog.h"
#include "dbfiles/database_program_dialog.h"
#include "dbfiles/database_save_dialog.h"
#include "dbfiles/goods_conversion_dialog.h"
#include "dbfiles/overwrite_prompt.h"
#include "offline/offline_cashier_editor.h"
#include "offline/offline_discount_editor.h"
#include "offline/offline_goods_editor.h"
#include "offline/offline_goods_group_editor.h"
#include "offline/offline_header_editor.h"
#include "offline/offline_key_editor.h"
#include "offline/offline_main_window.h"
#include "offline/offline_package_editor.h"
#include "offline/offline_payment_form_editor.h"
#include "offline/offline_vat_rates_editor.h"
#include "printer_ui/cash_state_dialog.h"
#include "printer_ui/clock_dialog.h"
#include "printer_ui/currency_change_dialog.h"
#include "printer_ui/currency_conversion_dialog.h"
#include "printer_ui/daily_report_dialog.h"
#include "printer_ui/daily_report_verification_dialog.h"
#include "printer_ui/display_dialog.h"
#include "printer_ui/fiscalisation_dialog.h"
#include "printer_ui/goods_check_dialog.h"
#include "printer_ui/header_dialog.h"
#include "printer_ui/korvan_display_dialog.h"
#include "printer_ui/korvan_header_dialog.h"
#include "printer_ui/korvan_main_window.h"
#include "printer_ui/korvan_service_date_dialog.h"
#include "printer_ui/korvan_status_window.h"
#include "printer_ui/monthly_report_dialog.h"
#include "printer_ui/periodic_report_dialog.h"
#include "printer_ui/printer_about.h"
#include "printer_ui/printer_diagrams.h"
#include "printer_ui/printer_error_list.h"
#include "printer_ui/printer_info_window.h"
#include "printer_ui/printer_info_window_new.h"
#include "printer_ui/printer_tests_dialog.h"
#include "printer_ui/receipt_verification_dialog.h"
#include "printer_ui/register_about.h"
#include "printer_ui/register_diagrams.h"
#include "printer_ui/register_error_list.h"
#include "printer_ui/register_error_list_jx.h"
#include "printer_ui/sale_check_dialog.h"
#include "printer_ui/service_date_dialog.h"
#include "printer_ui/vat_rates_dialog.h"
#include "printer_ui/velmira_main_window.h"
#include "register_ui/cashier_delete_dialog.h"
#include "register_ui/cashier_program_dialog.h"
#include "register_ui/cashier_read_dialog.h"
#include "register_ui/discount_delete_dialog.h"
#include "register_ui/discount_program_dialog.h"
#include "register_ui/discount_read_dialog.h"
#include "register_ui/driver_delete_dialog.h"
#include "register_ui/driver_program_dialog.h"
#include "register_ui/driver_read_dialog.h"
#include "register_ui/fare_vat_letters_dialog.h"
#include "register_ui/goods_delete_dialog.h"
#include "register_ui/goods_group_delete_dialog.h"
#include "register_ui/goods_group_program_dialog.h"
#include "register_ui/goods_group_read_dialog.h"
#include "register_ui/goods_program_dialog.h"
#include "register_ui/goods_read_dialog.h"
#include "register_ui/key_delete_dialog.h"
#include "register_ui/key_program_dialog.h"
#include "register_ui/key_program_dialog_jx.h"
#include "register_ui/key_read_dialog.h"
#include "register_ui/package_delete_dialog.h"
#include "register_ui/package_program_dialog.h"
#include "register_ui/package_read_dialog.h"
#include "register_ui/parking_ticket_delete_dialog.h"
#include "register_ui/parking_ticket_read_dialog.h"
#include "register_ui/payment_form_delete_dialog.h"
#include "register_ui/payment_form_program_dialog.h"
#include "register_ui/payment_form_read_dialog.h"
#include "register_ui/register_clock_dialog.h"
#include "register_ui/register_header_dialog.h"
#include "register_ui/register_info_window.h"
#include "register_ui/register_main_window.h"
#include "register_ui/register_service_date_dialog.h"
#include "register_ui/register_vat_rates_dialog.h"
#include "register_ui/volo_discount_delete_dialog.h"
#include "register_ui/volo_discount_program_dialog.h"
#include "register_ui/volo_discount_read_dialog.h"
#include "register_ui/volo_goods_delete_dialog.h"
#include "register_ui/volo_goods_program_dialog.h"
#include "register_ui/volo_goods_read_dialog.h"
#include "core/settings.h"
#include "forms/application.h"

namespace {

struct UtworzoneOkno {
    formy::Formularz* okno;
    std::function<void()> zniszcz;  // deletes the window and clears its global
};
std::vector<UtworzoneOkno> g_okna;

template <class T>
void Utworz(T*& globalne) {
    globalne = new T();
    g_okna.push_back({globalne, [&globalne] {
                          delete globalne;
                          globalne = nullptr;
                      }});
    globalne->Utworz();
}

}  // namespace

void UtworzOkna() {
    // The settings window first: it is the program's main window.
    Utworz(CommSettings);
    Utworz(Form1);
    Utworz(MessageBlox);
    PodlaczPowiadomienia(true);
    Utworz(Form2);
    Utworz(Form4);
    Utworz(Form5);
    Utworz(Form6);
    Utworz(Form7);
    Utworz(Form10);
    Utworz(Form11);
    Utworz(Form12);
    Utworz(Form13);
    Utworz(Form14);
    Utworz(Form15);
    Utworz(Form16);
    Utworz(Form17);
    Utworz(Form18);
    Utworz(Form19);
    Utworz(Form20);
    Utworz(Form21);
    Utworz(Form22);
    Utworz(Form23);
    Utworz(Form24);
    Utworz(Form25);
    Utworz(Form26);
    Utworz(Form27);
    Utworz(Form28);
    Utworz(Form29);
    Utworz(Form30);
    Utworz(Form31);
    Utworz(Form32);
    Utworz(Form33);
    Utworz(Form34);
    Utworz(Form36);
    Utworz(Form55);
    Utworz(Form56);
    Utworz(Form39);
    Utworz(Form35);
    Utworz(Form40);
    Utworz(Form37);
    Utworz(Form38);
    Utworz(Form41);
    Utworz(Form42);
    Utworz(Form43);
    Utworz(Form44);
    Utworz(Form45);
    Utworz(Form46);
    Utworz(Form47);
    Utworz(Form48);
    Utworz(Form49);
    Utworz(Form50);
    Utworz(Form51);
    Utworz(Form52);
    Utworz(Form53);
    Utworz(Form54);
    Utworz(Form57);
    Utworz(Form58);
    Utworz(Form59);
    Utworz(Form60);
    Utworz(Form61);
    Utworz(Form62);
    Utworz(Form63);
    Utworz(Form64);
    Utworz(Form65);
    Utworz(Form66);
    Utworz(Form67);
    Utworz(Form68);
    Utworz(Form69);
    Utworz(Form70);
    Utworz(Form71);
    Utworz(Form72);
    Utworz(Form73);
    Utworz(Form74);
    Utworz(Form75);
    Utworz(Form76);
    Utworz(Form42_jx);
    Utworz(Form77);
    Utworz(Form8);
    Utworz(Form78);
    Utworz(Form79);
    Utworz(Form24_jx);
    Utworz(ZmianaWalutyEwidencyjnej);
    Utworz(Przeliczanie);
    Utworz(WeryfikacjaRaportuDobowego);
    Utworz(WeryfikacjaParagonu);
    Utworz(Form3_df);
    Utworz(Form3);
}

std::vector<formy::Formularz*> Okna() {
    std::vector<formy::Formularz*> w;
    for (auto& o : g_okna) w.push_back(o.okno);
    return w;
}

void ZniszczOkna() {
    PodlaczPowiadomienia(false);
    while (!g_okna.empty()) {
        auto zniszcz = std::move(g_okna.back().zniszcz);
        g_okna.pop_back();
        zniszcz();
    }
}

int UruchomProgram(int argc, char** argv, std::function<void()> poStarcie) {
    if (!SprawdzSeparatorDziesietny()) return 0;
    Aplikacja aplikacja(argc, argv);
    try {
        UtworzOkna();
        CommSettings->show();
        if (poStarcie) QTimer::singleShot(0, &aplikacja, poStarcie);
        aplikacja.exec();
    } catch (const std::exception& e) {
        PokazWyjatek(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        PokazWyjatek(QString::fromUtf8("Nieznany wyjątek."));
    }
    // ZakonczAplikacje closed the port before the loop ended; this covers the other ways out.
    ZamknijPort();
    formy::ZatrzymajWatki();
    ZniszczOkna();
    return 0;
}
