#pragma once
// Which printer main window opens a dialog that both of them open. A dialog whose opening steps
// differ by printer family takes it in its opening method:
//
//     if (SprawdzDrukarke()) Form6->Otworz(ZOkna::Velmira);   // TForm1's menu handler
//     Form6->ShowModal();
enum class ZOkna { Velmira, Korvan };
