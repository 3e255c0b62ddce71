// The end of the desktop session, with the real program under a session manager of the
// test's own (libSM/libICE): a checkpoint of the session and a logout that is then cancelled
// leave the program running and its sale lines and window untouched; the session's actual
// end ends the program without closing its window, so the sale lines stay for the next
// start and the vendor's page is not opened.

#include "BrowserStandIn.h"
#include "ProgramUnderX.h"
#include "SessionManager.h"
#include "XInput.h"

#include <cstdlib>

namespace {

class SessionEnd : public ProgramUnderX {
protected:
    SessionEnd()
    {
        folder.MakeSaleLines({"five_sale_lines.sql"});
        setenv("SESSION_MANAGER", manager.Address().c_str(), 1);
        Start();
        unsetenv("SESSION_MANAGER");
    }

    void SetUp() override
    {
        ASSERT_TRUE(manager.WaitForClient(kWait)) << program->Output();
        ASSERT_TRUE(WaitForMainWindow()) << program->Output();
    }

    void ExpectUntouched()
    {
        EXPECT_EQ(StoredNames().size(), 5u);
        EXPECT_TRUE(browser.OpenedSettled().isEmpty());
    }

    BrowserStandIn browser;
    SessionManager manager;
};

TEST_F(SessionEnd, ACheckpointAndACancelledLogoutLeaveTheProgramRunning)
{
    ASSERT_TRUE(manager.Save(false, kWait)) << program->Output();
    ASSERT_TRUE(manager.Save(true, kWait)) << program->Output();
    manager.CancelShutdown();
    // One more round trip: the program has taken everything before it and is still there.
    ASSERT_TRUE(manager.Save(false, kWait)) << program->Output();
    EXPECT_FALSE(program->Ended()) << program->Output();
    EXPECT_FALSE(manager.ClientGone(0));
    ExpectUntouched();
    // And it still works: the window answers the keyboard as before.
    XInput::Keys({"Return", "Return", "ctrl+Delete"});
    EXPECT_NE(WaitForWindow("^Confirm$"), 0u);
}

TEST_F(SessionEnd, TheEndOfTheSessionEndsTheProgramWithoutClosingItsWindow)
{
    ASSERT_TRUE(manager.Save(true, kWait)) << program->Output();
    manager.Die();
    EXPECT_TRUE(program->WaitFor([&] { return program->Ended(); }, kWait));
    EXPECT_EQ(program->ExitCode(), 0) << program->Output();
    ExpectUntouched();
}

} // namespace
