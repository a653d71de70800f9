/*
 * Checks the sealing of secrets with AES-GCM, both with the key file kept in the user's data
 * folder and with a key the caller holds. The first protect call creates the key file, and later
 * calls in the same folder depend on it. The tests cover the blob's layout, the distinct messages
 * for changed data, a wrong key and foreign data, and the rules for the key file's mode and its
 * safe writing. Python's cryptography package opens the blobs as an independent judge.
 */
#include "crypto/comProtect.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>

#include "InjectedCalls.h"
#include "OutsideTool.h"
#include "ProtectTestSupport.h"
#include "core/comException.h"
#include "platform/System.h"

namespace com_protect_test {

// Returns the whole trace text, the general line first and the reason after it, or "no failure"
// when the blob opens.
std::string failureOf(const std::string& blob)
{
    try {
        com::unprotect(blob);
    } catch (com::Exception& ex) {
        return ex.traceText().cString();
    }
    return "no failure";
}

class ComProtectTest : public ::testing::Test {
protected:
    // Built anew for each test, so every test starts with a data folder of its own and without a
    // key from an earlier one.
    PrivateDataHome home;
};

TEST_F(ComProtectTest, RoundTripsAndMakesAPrivateKey)
{
    // The third secret needs its explicit length 6, or it would end at the NUL after the first
    // letter.
    const std::string secrets[] = {"", "p", std::string("a\0b\xff;}", 6), std::string(5000, 'x')};
    for (const std::string& secret : secrets) {
        std::string blob = com::protect(secret.data(), secret.size());
        // 36 bytes are added: 4 for the marker, 4 for the key's identifier, 12 for the nonce and
        // 16 for the GCM tag. An empty secret therefore gives a blob of 36 bytes.
        EXPECT_EQ(blob.size(), secret.size() + 36);
        EXPECT_TRUE(com::isProtected(blob.data(), blob.size()));
        EXPECT_EQ(com::unprotect(blob), secret);
        // A very short secret could turn up among the random bytes by chance, and an empty one is
        // found in any string.
        if (secret.size() > 4) {
            EXPECT_EQ(blob.find(secret), std::string::npos);
        }
    }
    // A fresh nonce each time.
    EXPECT_NE(com::protect(com::String("same")), com::protect(com::String("same")));
    std::string text = com::protect(com::String("Passwort"));
    EXPECT_EQ(com::unprotectText(text.data(), text.size()), "Passwort");

    platform::Result<struct stat> info = platform::system::stat(com::protectionKeyFile());
    ASSERT_TRUE(info);
    // The mask removes the file type bits. Just the owner may read and write the key, which is 32
    // bytes long for AES-256.
    EXPECT_EQ(info->st_mode & 0777, 0600u);
    EXPECT_EQ(info->st_size, 32);
}

TEST_F(ComProtectTest, TamperingAndOtherKeysFailClearly)
{
    std::string blob = com::protect(com::String("secret"));
    std::string bytes = blob;
    // Index 8 is the first nonce byte, 20 the first encrypted byte, 22 another encrypted one, and
    // the last byte belongs to the tag. Flipping one bit in any of them must be noticed. The first
    // 8 bytes are left out, because a change there concerns the marker or the key's identifier.
    for (size_t at : {size_t(8), size_t(20), size_t(22), bytes.size() - 1}) {
        std::string changed = bytes;
        changed[at] = char(changed[at] ^ 1);
        EXPECT_EQ(failureOf(changed), "Could not unprotect data\n - The protected data was changed or damaged") << at;
    }
    // With a byte missing at the end, the last 16 bytes are no longer the tag that was written.
    // The start is intact, so the blob is still taken for protected data.
    std::string cut = bytes.substr(0, bytes.size() - 1);
    EXPECT_EQ(failureOf(cut), "Could not unprotect data\n - The protected data was changed or damaged");
    EXPECT_EQ(failureOf("secret"), "Could not unprotect data\n - The data is not protected data");

    // Another user's key (another data folder) cannot open it.
    {
        PrivateDataHome other;
        EXPECT_EQ(failureOf(blob),
                  "Could not unprotect data\n - The data was protected with another key or for another user");
    }
    // Once the other folder's object is gone, the first folder and its key are in use again.
    EXPECT_EQ(com::unprotect(blob), "secret");
}

TEST_F(ComProtectTest, KeyFileOpenToOthersIsRefused)
{
    // Called for its side effect: it creates the key file that is copied below.
    com::protect(com::String("x"));
    // Must be read before the other folder is set up, since protectionKeyFile answers for the
    // folder in use at the time.
    std::string key = com::protectionKeyFile();
    {
        PrivateDataHome other;
        std::string path = com::protectionKeyFile();
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::filesystem::copy_file(key, path);
        // The copy holds a valid key, so the mode 0644, readable by everyone, is the one thing
        // left to object to.
        ASSERT_TRUE(platform::system::chmod(path, 0644));
        EXPECT_THROW(com::protect(com::String("x")), e::Win32);
    }
}

// Fails the way the real call does: it returns -1 and leaves the reason in errno.
int failingFsync(int)
{
    errno = EIO;
    return -1;
}

// A key that never reached the disk whole is reported, and none is left for a later start to use.
TEST_F(ComProtectTest, AKeyThatCannotBeSyncedIsReportedAndNotKept)
{
    {
        // The second entry takes the place of fsync until this object goes out of scope, so the
        // protect call after the block works normally.
        InjectedCalls calls({nullptr, failingFsync, nullptr});
        try {
            com::protect(com::String("x"));
            FAIL() << "protected without a key";
        } catch (const e::Win32& failure) {
            EXPECT_EQ(failure.function(), "fsync");
            std::string text = failure.traceText().cString();
            EXPECT_NE(text.find("Could not use the data protection key\n - File: " + com::protectionKeyFile()),
                      std::string::npos)
                << text;
        }
    }
    // A key file left over from the failed attempt could be incomplete, and data sealed with it
    // might be lost.
    EXPECT_FALSE(std::filesystem::exists(com::protectionKeyFile()));
    std::string blob = com::protect(com::String("x"));
    EXPECT_EQ(com::unprotect(blob), "x");
}

// Python's own AES-GCM opens our blob with the key file: the format is what it says.
TEST_F(ComProtectTest, PythonCryptographyOpensTheBlob)
{
    std::string blob = com::protect(com::String("Geheimnis;}"));
    std::string blobPath = home.folder() + "/blob.bin";
    // The stream is a temporary and is closed at the end of this statement, so the bytes are on
    // file before Python opens it.
    std::ofstream(blobPath, std::ios::binary).write(blob.data(), std::streamsize(blob.size()));
    // The script spells out the layout: bytes 0 to 3 are the marker, 4 to 7 the start of the key's
    // SHA-256, 8 to 19 the nonce, and the rest is the encrypted text with its tag. The first 20
    // bytes also go in as associated data, so they are covered by the tag although they are not
    // encrypted. Changing any of this makes existing blobs unreadable.
    std::string out =
        testing_support::runPython("from cryptography.hazmat.primitives.ciphers.aead import AESGCM\n"
                                   "import hashlib\n"
                                   "key = open('" +
                                   com::protectionKeyFile() +
                                   "', 'rb').read()\n"
                                   "blob = open('" +
                                   blobPath +
                                   "', 'rb').read()\n"
                                   "assert blob[:4] == b'VPD1'\n"
                                   "assert blob[4:8] == hashlib.sha256(key).digest()[:4]\n"
                                   "print(AESGCM(key).decrypt(blob[8:20], blob[20:], blob[:20]).decode(), end='')\n");
    EXPECT_EQ(out, "Geheimnis;}");
}

// A key the caller keeps seals the same form (python3 opens it with that key), never touches the
// user's key file, and a blob of another key or a changed one fails as the user's do.
TEST_F(ComProtectTest, AGivenKeySealsTheSameForm)
{
    const std::string key = com::newSealingKey();
    ASSERT_EQ(32u, key.size());
    EXPECT_NE(key, com::newSealingKey());
    std::string blob = com::sealWithKey(key, com::String("k-3f9c0-secret"));
    EXPECT_EQ(std::string::npos, blob.find("secret"));
    EXPECT_STREQ("k-3f9c0-secret", com::openWithKey(key, blob.data(), blob.size()).text());
    // A result that tests false means no key file was found, so sealing with a given key did not
    // create one.
    EXPECT_FALSE(platform::system::stat(com::protectionKeyFile()));

    // The counterpart of failureOf for a key given by the caller, returning the text in the same
    // form.
    auto failure = [&](const std::string& with, const std::string& bytes) {
        try {
            com::openWithKey(with, bytes.data(), bytes.size());
        } catch (com::Exception& ex) {
            return std::string(ex.traceText().cString());
        }
        return std::string("no failure");
    };
    // The key's identifier in the blob does not match the new key, which is how this case is told
    // apart from damaged data.
    EXPECT_EQ("Could not unprotect data\n - The data was protected with another key or for another user",
              failure(com::newSealingKey(), blob));
    std::string changed = blob;
    // Changes the last byte of the tag. The key still matches, so the message speaks of the data.
    changed.back() = char(changed.back() ^ 1);
    EXPECT_EQ("Could not unprotect data\n - The protected data was changed or damaged", failure(key, changed));
    EXPECT_EQ("Could not unprotect data\n - The data is not protected data", failure(key, "k-3f9c0-secret"));

    std::string keyPath = home.folder() + "/key.bin", blobPath = home.folder() + "/blob.bin";
    // Both temporary streams are closed at the end of their statements. The key is written by its
    // length, so zero bytes in it are kept.
    std::ofstream(keyPath, std::ios::binary) << key;
    std::ofstream(blobPath, std::ios::binary) << blob;
    // Uses the same slices as the script for the user's key, so one reader can open both kinds of
    // blob.
    EXPECT_EQ(
        "k-3f9c0-secret",
        testing_support::runPython("from cryptography.hazmat.primitives.ciphers.aead import AESGCM\n"
                                   "key = open('" +
                                   keyPath +
                                   "', 'rb').read()\n"
                                   "blob = open('" +
                                   blobPath +
                                   "', 'rb').read()\n"
                                   "print(AESGCM(key).decrypt(blob[8:20], blob[20:], blob[:20]).decode(), end='')\n"));
}

}  // namespace com_protect_test
