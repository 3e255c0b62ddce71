// FormCreate: the connection to data.mdb beside the program.

#include "UnitMain.h"

#include "ADODB.h"
#include "FileNameText.h"
#include "FilePath.h"
#include "MessageBoxes.h"
#include "ProgramFile.h"

void TFormMain::FormCreate(TObject*)
{
    // The one failure the window handles itself: start-up goes on without a connection, and
    // every later open of the query tries again.
    try {
        const std::string dataFile = FolderOf(ProgramFileName()) + "/data.mdb";
        const std::string connectionString = "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" +
                                             QuoteConnectionValue(dataFile) +
                                             ";Persist Security Info=False;Jet OLEDB:Database Password=''";
        ADOConnection1->SetConnectionString(DecodeFileName(QByteArray::fromStdString(connectionString)));
        ADOConnection1->SetConnected(true);
    } catch (...) {
        MessageDlg(QStringLiteral("提示：数据库连接出错！"), TMsgDlgType::mtError, {TMsgDlgBtn::mbYes}, 0);
    }
}
