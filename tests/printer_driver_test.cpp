// The receipt through a real driver: a private cupsd queue made from CUPS's own sample Zebra
// CPCL label driver, a borderless 2 x 3 in label as its default paper. The job runs through
// the real filter chain to the port; the driver's bytes arrive there, and the program laid
// the receipt out on the queue's default label, one PDF page to each label printed.

#include "ADODB.h"
#include "FlatSpeedButton.h"
#include "PrivateCups.h"
#include "WindowFixture.h"

#include <QRegularExpression>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

constexpr const char* kLabel = "LABEL";

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The size of every page of a PDF file, in points, as poppler reads it.
QStringList PageSizes(const std::string& pdf)
{
    std::string info;
    RunCommand({"pdfinfo", "-f", "1", "-l", "9999", pdf}, &info);
    QStringList sizes;
    static const QRegularExpression pageSize(R"(^Page +\d+ size: +(\S+ x \S+) pts)", QRegularExpression::MultilineOption);
    for (auto match = pageSize.globalMatch(QString::fromStdString(info)); match.hasNext();)
        sizes << match.next().captured(1);
    return sizes;
}

int Count(const std::string& text, const std::string& needle)
{
    int count = 0;
    for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size()))
        ++count;
    return count;
}

class ThroughTheDriver : public WindowFixture, public ::testing::WithParamInterface<int> {
protected:
    ThroughTheDriver()
    {
        cups.AddDriverQueue(kLabel, "drv:///sample.drv/zebracpl.ppd", "w144h216");
        cups.SetDefault(kLabel);
    }

    PrivateCups cups;
};

TEST_P(ThroughTheDriver, TheDriversBytesReachThePortAndEachLabelIsOnePageOfTheDefaultSize)
{
    const int lines = GetParam();
    std::string sql = DefaultSchema();
    for (int row = 0; row < lines; ++row)
        sql += "INSERT INTO xiaoshou VALUES ('商品" + std::to_string(row) + "', 1, 2.5);";
    MakeDataFileFrom(sql);
    StartWindow();
    QTest::mouseClick(form->FlatSpeedButton2, Qt::LeftButton);
    EXPECT_TRUE(boxes.boxes.empty()) << boxes.Texts().join('|').toStdString();
    EXPECT_TRUE(StoredNames().empty());

    const std::vector<std::string> output = cups.WaitForPortOutput(1);
    ASSERT_EQ(output.size(), 1u);
    const int job = std::stoi(std::filesystem::path(output[0]).stem().string().substr(4));
    EXPECT_EQ(cups.WaitForCompletedJobIds(kLabel, 1), std::vector<int>{job});

    // CPCL: each label begins "! 0 <dpi> <dpi> <height in dots> <copies>" and ends "FORM", "PRINT".
    const std::string driverBytes = FileBytes(output[0]);
    EXPECT_EQ(driverBytes.rfind("! 0 203 203 609 1\r\n", 0), 0u) << driverBytes.substr(0, 40);
    EXPECT_EQ(Count(driverBytes, "%PDF"), 0);
    const std::string submitted = cups.SubmittedDocument(job);
    ASSERT_EQ(FileBytes(submitted).rfind("%PDF", 0), 0u);
    const QStringList sizes = PageSizes(submitted);
    ASSERT_FALSE(sizes.isEmpty());
    for (const QString& size : sizes)
        EXPECT_EQ(size, "144 x 216");
    EXPECT_EQ(Count(driverBytes, "\r\nPRINT\r\n"), sizes.size());
    EXPECT_EQ(Count(driverBytes, "! 0 203 203 609 1\r\n"), sizes.size());
}

// Three sale lines fit on one label; thirty take several.
INSTANTIATE_TEST_SUITE_P(SaleLines, ThroughTheDriver, ::testing::Values(3, 30));

} // namespace
