// The real program, started twice: the second copy ends at once, silently,
// with exit code 0, and the first goes on.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

namespace {

QProcess* StartProgram(const QString& runtimeDir) {
    auto* process = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", runtimeDir);
    env.insert("XDG_DATA_HOME", runtimeDir + "/data");
    process->setProcessEnvironment(env);
    process->start(ZT_PROGRAM_PATH, {});
    return process;
}

TEST(SingleInstance, ASecondCopyEndsAtOnceWithExitCodeZero) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    QProcess* first = StartProgram(runtime.path());
    ASSERT_TRUE(first->waitForStarted(10000));
    // Wait until the first copy holds its lock.
    const QString lock = runtime.path() + "/zorvanta-analyzer.lock";
    for (int i = 0; i < 100 && !QFile::exists(lock); ++i) QThread::msleep(50);
    ASSERT_TRUE(QFile::exists(lock));
    QThread::msleep(300);

    QProcess* second = StartProgram(runtime.path());
    ASSERT_TRUE(second->waitForFinished(10000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_TRUE(second->readAllStandardOutput().isEmpty());
    EXPECT_TRUE(second->readAllStandardError().isEmpty());

    EXPECT_EQ(first->state(), QProcess::Running);
    first->kill();
    first->waitForFinished(10000);

    // A lock left by a killed copy does not stop the next start.
    QProcess* third = StartProgram(runtime.path());
    ASSERT_TRUE(third->waitForStarted(10000));
    EXPECT_FALSE(third->waitForFinished(1500));
    third->kill();
    third->waitForFinished(10000);
    delete first;
    delete second;
    delete third;
}

}  // namespace
