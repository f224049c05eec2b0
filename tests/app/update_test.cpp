// The update's protocol, checks and installation. Runs on both builds: under
// Wine the download checks go through BCrypt.
#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <string>

#include "app/ExecutableSwap.h"
#include "app/UpdateProtocol.h"
#include "core/Crc32.h"
#include "support/UpdateTestKey.h"

namespace orv {
namespace {

std::string bytesFromHex(std::string_view hex) {
  std::string out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  return out;
}

std::string bytes(const uint8_t* p, size_t n) { return std::string(reinterpret_cast<const char*>(p), n); }

UpdateReply parse(std::string_view text) { return parseUpdateReply(text.data(), text.size()); }

// The fields a reply set, in short: "v:<version> size:<n> crc:<n> text:<text>
// sha sig" with the unset ones left out.
std::string fields(std::string_view reply) {
  UpdateReply r = parse(reply);
  std::string out = "size:" + std::to_string(r.fileSize) + " crc:" + std::to_string(r.fileCrc);
  if (r.hasVersion) out = "v:" + std::string(r.lastVersion.data()) + " " + out;  // up to a NUL
  if (r.hasText) out += " text:" + std::string(view(r.text));
  return out + (r.hasSha256 ? " sha" : "") + (r.hasSignature ? " sig" : "");
}

TEST(UpdateReply, ParsesTheLinesItKnowsAndLeavesMalformedValuesUnset) {
  const std::string sig = "last_file_sig:" + std::string(testkey::kSignatureDer) + "\n";
  const std::string sha = "last_file_sha256:" + std::string(testkey::kMessageSha256);
  const std::string upperSha = "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855";
  const struct {
    std::string reply;
    const char* fields;
  } cases[] = {
      {"last_version:3.076\r\nlast_filesize:1234\r\nlast_file_crc:-5\r\ntext:New|build\r\n",
       "v:3.076 size:1234 crc:-5 text:New\r\nbuild"},
      {"junk\nlast_version: 3.1 \n\nunknown:1\nlast_filesize:+7", "v:3.1 size:7 crc:0"},
      {"text:a:b|", "size:0 crc:0 text:a:b\r\n"},
      {"last_version:\nlast_filesize:12x\nlast_file_crc:\ntext:", "size:0 crc:0"},
      {"last_file_crc:4294967295\nlast_filesize:-1", "size:-1 crc:-1"},
      {"last_file_crc:4294967296\nlast_filesize:2147483648", "size:0 crc:0"},
      {"last_file_crc:-2147483648", "size:0 crc:-2147483648"},
      {"last_file_crc:-2147483649", "size:0 crc:0"},
      {sha, "size:0 crc:0 sha"},
      {"last_file_sha256:" + upperSha, "size:0 crc:0 sha"},
      {"last_file_sha256:" + std::string(testkey::kMessageSha256.substr(1)), "size:0 crc:0"},
      {"last_file_sha256:" + std::string(testkey::kMessageSha256.substr(2)) + "zz", "size:0 crc:0"},
      {sig, "size:0 crc:0 sig"},
      {"last_file_sig:" + std::string(testkey::kSignatureRaw), "size:0 crc:0"},
      {"last_file_sig:" + std::string(testkey::kSignatureDer) + "0", "size:0 crc:0"},
      {std::string("last_version:3.2\0\xff\n\xfe:\x01", 21), "v:3.2 size:0 crc:0"},
      {"last_version:3.2\nlast_filesize:5\n" + sig + "last_file_sig:30\nlast_filesize:x\nlast_version:\r", "size:0 crc:0"},
  };
  for (const auto& c : cases) EXPECT_EQ(fields(c.reply), c.fields) << c.reply;
  EXPECT_EQ(bytes(parse("last_file_sha256:" + upperSha).sha256, 32), bytesFromHex(upperSha));
}

TEST(UpdateReply, DerSignatureIsStrict) {
  const std::string r32(64, '1');
  struct Case {
    std::string der, raw;  // raw empty: refused
  } cases[] = {
      {std::string(testkey::kSignatureDer), std::string(testkey::kSignatureRaw)},
      {"3006020101020102", std::string(62, '0') + "01" + std::string(62, '0') + "02"},
      {"300802020080020200ff", std::string(62, '0') + "80" + std::string(62, '0') + "ff"},
      {"30440220" + std::string(64, 'f') + "0220" + r32, ""},          // a negative r
      {"3045022100" + std::string(64, 'f') + "0220" + r32, std::string(64, 'f') + r32},
      {"3006020180020101", ""},                                       // negative
      {"3006020100020101", ""},                                       // zero
      {"300702020001020101", ""},                                     // a needless leading zero
      {"3046022201" + std::string(64, '0') + "0220" + r32, ""},        // r longer than 32 bytes
      {std::string(testkey::kSignatureDer) + "00", ""},              // bytes after the sequence
      {"308106020101020101", ""},                                     // long length form
      {"3106020101020101", ""},                                       // not a sequence
      {"3009020101020101020101", ""},                                 // three integers
      {"3005020101020101", ""},                                       // sequence shorter than its contents
      {"30060201010201", ""},                                         // truncated
      {"", ""},
  };
  for (const Case& c : cases) {
    const std::string der = bytesFromHex(c.der);
    uint8_t raw[64];
    const bool ok = derSignatureToRaw(reinterpret_cast<const uint8_t*>(der.data()), der.size(), raw);
    EXPECT_EQ(ok ? bytes(raw, 64) : "", bytesFromHex(c.raw)) << c.der;
  }
}

TEST(UpdateUrls, HttpsUnlessLoopbackAndThePortOfTheDomain) {
  struct Case {
    const char *domain, *url;
  } cases[] = {
      {"localhost:8089", "http://localhost:8089/update/update.php"},
      {"LocalHost", "http://LocalHost:80/update/update.php"},
      {"127.0.0.1:8089", "http://127.0.0.1:8089/update/update.php"},
      {"127.1.2.3", "http://127.1.2.3:80/update/update.php"},
      {"[::1]:8089", "http://[::1]:8089/update/update.php"},
      {"::1", "http://[::1]:80/update/update.php"},
      {"example.com", "https://example.com:443/update/update.php"},
      {"http://example.com", "https://example.com:443/update/update.php"},
      {" example.com:8443/orvanta/ ", "https://example.com:8443/orvanta/update/update.php"},
      {"example.com:0", "https://example.com:443/update/update.php"},
      {"example.com:99999", "https://example.com:443/update/update.php"},
      {"127.evil.example", "https://127.evil.example:443/update/update.php"},
      {"127.0.0.1.example", "https://127.0.0.1.example:443/update/update.php"},
      {"localhost.example", "https://localhost.example:443/update/update.php"},
      {"128.0.0.1", "https://128.0.0.1:443/update/update.php"},
      {"127.1", "https://127.1:443/update/update.php"},
      {"127.0.0.1.5", "https://127.0.0.1.5:443/update/update.php"},
  };
  for (const Case& c : cases) EXPECT_EQ(view(updateCheckUrl(str8(c.domain)).text()), c.url) << c.domain;

  EXPECT_EQ(view(updateFileUrl(str8("localhost:8089"), str8("C:\\Program Files\\Orvanta/bin\\Orvanta.exe")).text()),
            "http://localhost:8089/update/Orvanta.exe");
}

TEST(UpdateRules, VersionsCompareAsByteStrings) {
  struct Case {
    const char* offered;
    bool newer;
  } cases[] = {{"3.076", true}, {"3.075", false}, {"3.1", true}, {"3.07", false}, {"", false}, {"3.0750", true}};
  for (const Case& c : cases) EXPECT_EQ(isNewerVersion(str8(c.offered), "3.075"), c.newer) << c.offered;
}

TEST(UpdateRules, BackgroundWaitDoublesFromAMinuteAndStartsOverPastTheSignedRange) {
  uint32_t cases[][2] = {{0, 60000},          {1000, 60000},          {30000, 60000},          {60000, 120000},
                         {1073741823, 2147483646}, {1073741824, 60000}, {0x80000000u, 60000}, {0xFFFFFFFFu, 60000}};
  for (auto& c : cases) EXPECT_EQ(nextUpdateWait(c[0]), c[1]) << c[0];
}

TEST(UpdateRules, RequestAndProxyHeaderTexts) {
  time_t built = 1334832332;
  EXPECT_EQ(view(updateRequestText("3.075", built)), "version: 3.075\nbuildtime: " + std::string(std::ctime(&built)));
  EXPECT_EQ(view(proxyAuthorizationHeader(str8("Aladdin"), str8("open sesame"))),
            "Proxy-Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==\r\n");
  EXPECT_EQ(view(proxyAuthorizationHeader(str8(""), str8(""))), "Proxy-Authorization: Basic Og==\r\n");
}

TEST(UpdateDownload, InstalledOnlyWithSizeCrcHashAndThePublishersSignature) {
  const std::string file(testkey::kMessage);
  const std::string crc = std::to_string(static_cast<int32_t>(crc32(file.data(), file.size())));
  const std::string size = std::to_string(file.size());
  const std::string sha = "last_file_sha256:" + std::string(testkey::kMessageSha256) + "\n";
  const std::string sig = "last_file_sig:" + std::string(testkey::kSignatureDer) + "\n";
  std::string badSig(testkey::kSignatureDer);
  badSig.back() = badSig.back() == '0' ? '1' : '0';
  std::string otherFile = file;
  otherFile[3] ^= 0x20;
  const std::string keyBytes = bytesFromHex(testkey::kPublicKey);
  const auto* key = reinterpret_cast<const uint8_t*>(keyBytes.data());

  const std::string head = "last_filesize:" + size + "\nlast_file_crc:" + crc + "\n", good = head + sha + sig;
  struct Case {
    std::string reply, data;
    const uint8_t* key;
    DownloadCheck result;
  } cases[] = {
      {good, file, key, DownloadCheck::Ok},
      {good, file.substr(1), key, DownloadCheck::WrongSize},
      {good, otherFile, key, DownloadCheck::WrongCrc},
      {head + sig, file, key, DownloadCheck::NoHash},
      {head + "last_file_sha256:" + std::string(64, '0') + "\n" + sig, file, key, DownloadCheck::WrongHash},
      {head + sha, file, key, DownloadCheck::NoSignature},
      {head + sha + "last_file_sig:" + badSig, file, key, DownloadCheck::BadSignature},
      {good, file, kUpdatePublicKey, DownloadCheck::BadSignature},
  };
  for (const Case& c : cases) {
    UpdateReply reply = parse(c.reply);
    DownloadCheck got = checkDownload(reply, reinterpret_cast<const uint8_t*>(c.data.data()), c.data.size(), c.key);
    EXPECT_EQ(got, c.result) << c.reply << " -> " << downloadCheckText(got);
  }
}

// Installing an update never leaves the user without a program that starts:
// whatever step fails, the program's file keeps its old contents.

// A folder of files in memory whose moves or writes can be made to fail;
// a failing write leaves half a file, as a full disk does.
class MemoryFiles : public ExecutableFiles {
 public:
  std::map<std::u16string, std::string> files;
  bool moveFails = false, writeFails = false;

  bool move(const Str16& from, const Str16& to) override {
    auto it = files.find(std::u16string(view(from)));
    if (moveFails || it == files.end()) return false;
    std::string data = it->second;
    files.erase(it);
    files[std::u16string(view(to))] = data;
    return true;
  }
  bool write(const Str16& path, const uint8_t* data, size_t size) override {
    std::u16string p(view(path));
    if (files.count(p)) return false;
    files[p] = std::string(reinterpret_cast<const char*>(data), writeFails ? size / 2 : size);
    return !writeFails;
  }
  void remove(const Str16& path) override { files.erase(std::u16string(view(path))); }
};

TEST(ExecutableSwap, AFailedStepLeavesTheOldProgramInPlace) {
  const std::u16string exe = u"C:\\Orvanta\\Orvanta.exe";
  const std::u16string old = u"C:\\Orvanta\\Orvanta.exe.old";
  const std::string fresh = "new program";
  struct Case {
    const char* name;
    bool leftover, moveFails, writeFails;  // leftover: an ".old" from an earlier update
    SwapResult result;
    std::string exeAfter;
    const char* oldAfter;  // null: no ".old"
  } cases[] = {
      {"replaced", false, false, false, SwapResult::Replaced, fresh, "old program"},
      {"an earlier .old is replaced", true, false, false, SwapResult::Replaced, fresh, "old program"},
      {"cannot rename", false, true, false, SwapResult::CannotMove, "old program", nullptr},
      {"cannot rename, earlier .old kept", true, true, false, SwapResult::CannotMove, "old program", "older"},
      {"cannot write: the old file goes back", false, false, true, SwapResult::CannotWrite, "old program", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFiles fs;
    fs.files[exe] = "old program";
    if (c.leftover) fs.files[old] = "older";
    fs.moveFails = c.moveFails;
    fs.writeFails = c.writeFails;
    EXPECT_EQ(swapExecutable(fs, str16(exe), reinterpret_cast<const uint8_t*>(fresh.data()), fresh.size()),
              c.result);
    EXPECT_EQ(fs.files[exe], c.exeAfter);
    EXPECT_EQ(fs.files.count(old) ? fs.files[old] : "(none)", c.oldAfter ? c.oldAfter : "(none)");
  }
}

}  // namespace
}  // namespace orv
