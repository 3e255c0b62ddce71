/*
 * Supplies one worked receipt in two matching halves: the sale lines as SQL and the entries for
 * the window's edit fields.
 */
#include "PrintedReceipt.h"

#include "FlatEdit.h"
#include "UnitMain.h"

const char* const kWorkedExampleSaleLines = R"(
INSERT INTO xiaoshou VALUES ('苹果', 2, 7);
INSERT INTO xiaoshou VALUES ('矿泉水', 12, 18);
INSERT INTO xiaoshou VALUES ('进口特级黑巧克力礼盒装', 1, 99.5);
)";

void FillInTheWorkedExample(TFormMain& form)
{
    form.FlatEdit1->SetText(QStringLiteral("示例商店"));
    form.FlatEdit2->SetText("2024-03-08");
    form.FlatEdit3->SetText("018");
    // The totals agree with the sale lines: quantities 2 + 12 + 1 = 15, amounts 7 + 18 + 99.5 =
    // 124.5.
    form.FlatEdit5->SetText("15");
    form.FlatEdit6->SetText("124.5");
    form.FlatEdit7->SetText(QStringLiteral("谢谢惠顾"));
    form.FlatEdit8->SetText(QStringLiteral("欢迎再来"));
}
