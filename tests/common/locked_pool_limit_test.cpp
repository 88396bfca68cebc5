// When the system refuses to lock more memory (the lock limit, ulimit -l, is
// spent), secrets keep working, in memory that is not locked: a child process
// with its limit lowered to nothing.

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "common/locked_pool.h"
#include "common/secret_text.h"
#include "support/child_process.h"

namespace mv {
namespace {

// Enough texts to need regions the pool does not hold yet, short ones and
// one larger than a shared block; true when every one reads back as written.
bool ManySecretsReadBack(std::size_t count) {
    std::vector<SecretText> secrets;
    for (std::size_t i = 0; i < count; ++i) secrets.emplace_back(std::string(1000 + i % 3000, static_cast<char>('a' + i % 26)));
    const SecretText large(std::string(200000, 'L'));
    for (std::size_t i = 0; i < count; ++i) {
        if (secrets[i] != std::string(1000 + i % 3000, static_cast<char>('a' + i % 26))) return false;
    }
    return large == std::string(200000, 'L');
}

// A process with CAP_IPC_LOCK (root, as in many containers) locks whatever
// the limit says: this one gives the capability up.
bool DropLockCapability() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0) return false;
    for (auto& set : data) {
        set.effective &= ~(1u << CAP_IPC_LOCK);
        set.permitted &= ~(1u << CAP_IPC_LOCK);
    }
    return syscall(SYS_capset, &header, data) == 0;
}

TEST(LockedPoolLimitTest, SecretsKeepWorkingUnlockedWhenNothingMoreMayBeLocked) {
    EXPECT_EQ(test::RunInChild([] {
                  const rlimit none{0, 0};
                  if (!DropLockCapability() || setrlimit(RLIMIT_MEMLOCK, &none) != 0) return 2;
                  const LockedPoolUse before = LockedPoolInUse();
                  if (!ManySecretsReadBack(200)) return 3;
                  const LockedPoolUse after = LockedPoolInUse();
                  // The new regions are in use, unlocked; the large one went back when released.
                  if (after.lockedBytes != before.lockedBytes) return 4;
                  if (after.unlockedBytes <= before.unlockedBytes) return 5;
                  // And they are used again as before.
                  return ManySecretsReadBack(200) && LockedPoolInUse().unlockedBytes == after.unlockedBytes ? 0 : 6;
              }),
              0);
}

TEST(LockedPoolLimitTest, RegionsAreLockedWhereTheLimitAllows) {
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_MEMLOCK, &limit), 0);
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < 1024 * 1024) GTEST_SKIP() << "a lock limit under 1 MiB";
    EXPECT_EQ(test::RunInChild([] {
                  const LockedPoolUse before = LockedPoolInUse();
                  std::vector<SecretText> secrets;
                  for (int i = 0; i < 100; ++i) secrets.emplace_back(std::string(2000, 'k'));
                  return LockedPoolInUse().lockedBytes > before.lockedBytes ? 0 : 1;
              }),
              0);
}

}  // namespace
}  // namespace mv
