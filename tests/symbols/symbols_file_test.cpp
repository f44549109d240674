// The symbols file byte for byte: what SaveSymbols writes and what LoadSymbols
// makes of any file, including files it did not write.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/text_file.h"
#include "symbols/symbol_table.h"
#include "symbols_test_support.h"
#include "tests/run_program.h"

namespace {

// One record g = 9.81 with an empty description.
const std::string kExampleFile(
    "\xFF\xFE"
    "g\0"
    "\r\0\n\0"
    "9\0.\0"
    "8\0"
    "1\0"
    "\r\0\n\0"
    "\r\0\n\0",
    24);

TEST_F(SymbolsFileTest, SaveWritesTheExactBytes) {
  SetTable({{u"g", u"9.81", u""}});
  ASSERT_TRUE(Succeeds(SaveSymbols(m_path)));
  EXPECT_EQ(ReadBytes(m_path), kExampleFile);

  g_nSymbols = 0;
  ASSERT_TRUE(Succeeds(SaveSymbols(m_path)));
  EXPECT_EQ(ReadBytes(m_path), kMark);

  // Units above 0xFF and surrogate pairs are written low byte first.
  SetTable({{u"\u03C0", u"\U0001D4D0", u"\u00E9"}});
  ASSERT_TRUE(Succeeds(SaveSymbols(m_path)));
  EXPECT_EQ(ReadBytes(m_path), kMark + std::string("\xC0\x03\r\0\n\0"
                                                   "\x35\xD8\xD0\xDC\r\0\n\0"
                                                   "\xE9\0\r\0\n\0",
                                                   20));
}

TEST_F(SymbolsFileTest, SaveReplacesALongerFileWhole) {
  WriteBytes(m_path, kMark + Utf16Le(std::u16string(5000, u'z')));
  SetTable({{u"g", u"9.81", u""}});
  ASSERT_TRUE(Succeeds(SaveSymbols(m_path)));
  EXPECT_EQ(ReadBytes(m_path), kExampleFile);
  EXPECT_EQ(DirectoryEntries(), std::vector<std::filesystem::path>{"symbols.txt"});
}

TEST_F(SymbolsFileTest, SaveKeepsThePermissionsOfTheFormerFile) {
  WriteBytes(m_path, kMark);
  std::filesystem::permissions(m_path, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
  SetTable({{u"g", u"9.81", u""}});
  ASSERT_TRUE(Succeeds(SaveSymbols(m_path)));
  EXPECT_EQ(std::filesystem::status(m_path).permissions(), std::filesystem::perms::owner_read |
                                                               std::filesystem::perms::owner_write |
                                                               std::filesystem::perms::group_read);
}

TEST_F(SymbolsFileTest, SaveThenLoadGivesTheSameRecords) {
  const std::vector<std::vector<Symbol>> tables = {
      {},
      {{u"g", u"9.81", u""}},
      {{u"", u"", u""}, {u"a", u"", u"x"}, {u"a", u"2", u""}},
      {{u"\u03C0", u"3.14", u"\U0001D4D0 \u00E9 \uFFFF"}, {u"tab\tname", u" 1 ", u"\v"}},
      FullTable(),
  };
  for (const auto& table : tables) {
    SetTable(table);
    ASSERT_TRUE(Succeeds(SaveSymbols(m_path)));
    SetTable({{u"stale", u"0", u""}});
    LoadSymbols(m_path);
    EXPECT_EQ(TableSymbols(), table) << table.size() << " records";
  }
}

// A file's records read back as they were read once a save has written them, texts cut at
// load written whole with a CR LF after each, also where that line break falls just past a
// piece of the longest line.
TEST_F(SymbolsFileTest, ASavedFileReadsBackAsTheFileItReplaced) {
  const std::u16string str253(253, u'd'), str254(254, u'd'), str255(255, u'd');
  const std::string files[] = {
      kMark + Utf16Le(u"n\r\nv\r\n" + str254),
      kMark + Utf16Le(u"n\r\nv\r\n" + str254 + u"\n"),
      kMark + Utf16Le(u"n\r\nv\r\n" + str255),
      kMark + Utf16Le(u"n\r\nv\r\n" + str253 + u"\r\n" + str254 + u"\nv\n" + str255 + u"\n"),
      "n\r\n" + std::string(254, '\xA9'),
  };
  for (const std::string& bytes : files) {
    WriteBytes(m_path, bytes);
    LoadSymbols(m_path);
    const std::vector<Symbol> loaded = TableSymbols();
    ASSERT_TRUE(Succeeds(SaveSymbols(m_path)));
    LoadSymbols(m_path);
    EXPECT_EQ(TableSymbols(), loaded) << bytes.size() << " bytes";
  }
}

struct LoadCase {
  const char* szWhat;
  std::string strBytes;
  std::vector<Symbol> expected;
};

std::string Marked(std::u16string_view text) { return kMark + Utf16Le(text); }

TEST_F(SymbolsFileTest, LoadFollowsTheLineRules) {
  const std::u16string str255(255, u'a');
  const std::u16string str254(254, u'a');
  const std::u16string str79(79, u'a');
  const std::vector<LoadCase> cases = {
      {"example file", kExampleFile, {{u"g", u"9.81", u""}}},
      {"mark only", kMark, {}},
      {"empty file", "", {}},
      {"one byte, neither UTF-8 nor UTF-16LE", "\xFF", {{u"\u00FF", u"\u00FF", u"\u00FF"}}},
      {"mark and a lone byte", kMark + "a", {}},
      {"no mark: no unit dropped", Utf16Le(u"ab\r\nv\r\nd\r\n"), {{u"ab", u"v", u"d"}}},
      {"Latin-1: each byte a character",
       "g\r\n9.81\r\n\xB5s\xB2\r\n",
       {{u"g", u"9.81", u"\u00B5s\u00B2"}}},
      {"two records",
       Marked(u"a\r\n1\r\none\r\nb\r\n2\r\ntwo\r\n"),
       {{u"a", u"1", u"one"}, {u"b", u"2", u"two"}}},
      {"empty lines give empty fields", Marked(u"\r\n\r\n\r\n"), {{u"", u"", u""}}},
      {"only the last CR cuts", Marked(u"a\rb\r\nv\r\nd\r\n"), {{u"a\rb", u"v", u"d"}}},
      {"text after the last CR is dropped", Marked(u"n\rjunk\nv\r\nd\r\n"), {{u"n", u"v", u"d"}}},
      {"a line ended by LF alone", Marked(u"abc\nv\nd\n"), {{u"abc", u"v", u"d"}}},
      {"last line without line end", Marked(u"n\r\nv\r\nd"), {{u"n", u"v", u"d"}}},
      {"odd byte after the last line end", Marked(u"n\r\nv\r\nd\r\n") + "x", {{u"n", u"v", u"d"}}},
      {"odd byte inside the last line", Marked(u"n\r\nv\r\nde") + "x", {{u"n", u"v", u"de"}}},
      // A missing line repeats the last line read, cut again at its last CR.
      {"file ends after the value", Marked(u"n\r\nv\rw\r\n"), {{u"n", u"v\rw", u"v"}}},
      {"file ends after the name", Marked(u"a\rb\rc\r\n"), {{u"a\rb\rc", u"a\rb", u"a"}}},
      {"second record cut short",
       Marked(u"n\r\nv\r\nd\r\nm\r\n"),
       {{u"n", u"v", u"d"}, {u"m", u"m", u"m"}}},
      // A line longer than 255 units is read in pieces, each a line of its own; the line
      // break of a line that fills a piece belongs to it, never an empty line of its own.
      {"255-unit piece then the rest", Marked(str255 + u"b\r\nd\r\n"), {{str79, u"b", u"d"}}},
      {"piece ends between CR and LF", Marked(str254 + u"\r\nv\r\nd\r\n"), {{str79, u"v", u"d"}}},
      {"piece ends before CR LF", Marked(str255 + u"\r\nv\r\nd\r\n"), {{str79, u"v", u"d"}}},
      {"piece ends before LF", Marked(str255 + u"\nv\nd\n"), {{str79, u"v", u"d"}}},
      {"a zero unit ends the text",
       Marked(std::u16string(u"a\rb\0c\r\nv\r\nd\r\n", 13)),
       {{u"a", u"v", u"d"}}},
  };
  for (const LoadCase& c : cases) {
    WriteBytes(m_path, c.strBytes);
    SetTable({{u"stale", u"0", u""}});
    LoadSymbols(m_path);
    EXPECT_EQ(TableSymbols(), c.expected) << c.szWhat;
  }
}

TEST_F(SymbolsFileTest, LoadOfAnUnreadableFileGivesAnEmptyTable) {
  for (const std::filesystem::path& path : {m_dir / "missing.txt", m_dir}) {
    SetTable({{u"stale", u"0", u""}});
    LoadSymbols(path);
    EXPECT_EQ(g_nSymbols, 0u) << path;
  }
}

TEST_F(SymbolsFileTest, LoadStopsAtAFullTableAndCutsLongFields) {
  std::u16string strText;
  for (std::uint32_t i = 0; i <= MAX_SYMBOLS; ++i)
    strText += std::u16string(100, u'a' + i % 26) + u"\r\nv\r\nd\r\n";
  WriteBytes(m_path, Marked(strText));
  LoadSymbols(m_path);
  ASSERT_EQ(g_nSymbols, MAX_SYMBOLS);
  for (std::uint32_t i = 0; i < MAX_SYMBOLS; ++i) {
    ASSERT_EQ(FieldText(g_aSymbols[i].szName), std::u16string(SYMBOL_FIELD_LEN - 1, u'a' + i % 26))
        << i;
    ASSERT_EQ(FieldText(g_aSymbols[i].szDescription), u"d") << i;
  }
  // An endless device is read only as far as a full table needs.
  ExpectFinishes([] { return !LoadSymbols("/dev/zero") && g_nSymbols == MAX_SYMBOLS; });
}

// A file that is there but cannot be read gives an empty table: saving that table over it
// would lose every record, so the save is refused until a load of it succeeds. A missing
// file is simply created.
TEST_F(SymbolsFileTest, AFileThatCouldNotBeReadIsNotSavedOver) {
  namespace fs = std::filesystem;
  WriteBytes(m_path, kExampleFile);
  // Writable but not readable by whoever saves: root hands the file to nobody and saves
  // as nobody, since root may read any file.
  const bool bRoot = ::geteuid() == 0;
  fs::permissions(m_path, fs::perms::owner_write);
  fs::permissions(m_dir, fs::perms::all);
  if (bRoot) {
    ASSERT_EQ(::chown(m_path.c_str(), 65534, 65534), 0);
  }
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (bRoot && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
    if (LoadSymbols(m_path) != std::errc::permission_denied) ::_exit(3);
    AppendSymbol(u"k", u"1", u"");
    const std::error_code error = SaveSymbols(m_path);
    if (error != SymbolsRefusal::NotRead) ::_exit(4);
    if (error.message() != "The symbols file could not be read, so it is left as it is") ::_exit(5);
    if (SaveSymbols(m_dir / "other.txt")) ::_exit(6);  // any other file is saved as ever
    ::_exit(0);
  }
  int nStatus = 0;
  ASSERT_EQ(::waitpid(pid, &nStatus, 0), pid);
  ASSERT_TRUE(WIFEXITED(nStatus));
  EXPECT_EQ(WEXITSTATUS(nStatus), 0);
  fs::permissions(m_path, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(ReadBytes(m_path), kExampleFile);

  // The refusal lasts until the next load, and a missing file brings none.
  const fs::path missing = m_dir / "missing.txt";
  fs::create_directory(m_dir / "sub");
  LoadSymbols(m_dir / "sub");
  EXPECT_EQ(SaveSymbols(m_dir / "sub"), SymbolsRefusal::NotRead);
  ASSERT_TRUE(IsMissingFile(LoadSymbols(missing)));
  EXPECT_EQ(SaveSymbols(m_dir / "sub"), std::errc::is_a_directory);
  SetTable({{u"g", u"9.81", u""}});
  ASSERT_TRUE(Succeeds(SaveSymbols(missing)));
  EXPECT_EQ(ReadBytes(missing), kExampleFile);
}

// A symbols file that a text editor wrote in UTF-8, with or without its mark, is read as
// its text; the next save writes it as UTF-16LE with the mark FF FE.
TEST_F(SymbolsFileTest, AUtf8FileIsReadAsItsTextAndSavedAsUtf16Le) {
  const std::vector<Symbol> expected = {{u"g", u"9.81", u"gravity \u2193"},
                                        {u"\u03C4", u"2*pi", u""}};
  const std::string strText = "g\r\n9.81\r\ngravity \xE2\x86\x93\r\n\xCF\x84\r\n2*pi\r\n\r\n";
  for (const std::string& strBytes : {strText, "\xEF\xBB\xBF" + strText}) {
    WriteBytes(m_path, strBytes);
    ASSERT_TRUE(Succeeds(LoadSymbols(m_path)));
    EXPECT_EQ(TableSymbols(), expected);
    ASSERT_TRUE(Succeeds(SaveSymbols(m_path)));
    EXPECT_EQ(ReadBytes(m_path),
              kMark + Utf16Le(u"g\r\n9.81\r\ngravity \u2193\r\n\u03C4\r\n2*pi\r\n\r\n"));
  }
}

// A file that holds more than the table takes, or whose coding had to be guessed, says so,
// and the first save over it keeps it whole beside it as symbols.txt.bak; later saves leave
// that copy alone.
TEST_F(SymbolsFileTest, WhatALoadLeftOutIsToldAndKeptByTheFirstSave) {
  namespace fs = std::filesystem;
  std::u16string strMore;
  for (std::uint32_t i = 0; i <= MAX_SYMBOLS; ++i) strMore += u"s\r\n1\r\n\r\n";
  const std::u16string strLong(SYMBOL_FIELD_LEN, u'd');
  const struct {
    const char* pszWhat;
    std::string strFile;
    bool bMoreRecords;
    std::uint32_t nFieldsCut;
    FileCoding coding = FileCoding::Utf16Le;
  } cases[] = {
      {"fits", kExampleFile, false, 0},
      {"79 units fit", Marked(u"g\r\n1\r\n" + strLong.substr(1) + u"\r\n"), false, 0},
      {"one record too many", Marked(strMore), true, 0},
      {"two fields too long", Marked(strLong + u"\r\n1\r\n" + strLong + u"\r\n"), false, 2},
      {"UTF-8", "g\r\n9.81\r\n\xC2\xB5\r\n", false, 0, FileCoding::Utf8},
      {"UTF-16LE without its mark", Utf16Le(u"g\r\n9.81\r\n\r\n"), false, 0,
       FileCoding::Utf16LeNoMark},
      {"Latin-1", "g\r\n9.81\r\n\xB5\r\n", false, 0, FileCoding::Latin1},
  };
  const fs::path backup = m_dir / "symbols.txt.bak";
  EXPECT_EQ(SymbolsBackupPath(m_path), backup);
  for (const auto& c : cases) {
    fs::remove(backup);
    WriteBytes(m_path, c.strFile);
    SymbolsLoss loss;
    loss.nFieldsCut = 99;
    ASSERT_TRUE(Succeeds(LoadSymbols(m_path, &loss))) << c.pszWhat;
    EXPECT_EQ(loss.bMoreRecords, c.bMoreRecords) << c.pszWhat;
    EXPECT_EQ(loss.nFieldsCut, c.nFieldsCut) << c.pszWhat;
    EXPECT_EQ(loss.coding, c.coding) << c.pszWhat;

    ASSERT_TRUE(Succeeds(SaveSymbols(m_path))) << c.pszWhat;
    const bool bGuessed = c.coding == FileCoding::Utf16LeNoMark || c.coding == FileCoding::Latin1;
    if (!c.bMoreRecords && c.nFieldsCut == 0 && !bGuessed) {
      EXPECT_FALSE(fs::exists(backup)) << c.pszWhat;
      continue;
    }
    EXPECT_EQ(ReadBytes(backup), c.strFile) << c.pszWhat;
    // The copy is made once: a later save does not replace it by the shortened file.
    WriteBytes(backup, "kept");
    ASSERT_TRUE(Succeeds(SaveSymbols(m_path))) << c.pszWhat;
    EXPECT_EQ(ReadBytes(backup), "kept") << c.pszWhat;
  }

  // Without the copy nothing is saved.
  WriteBytes(m_path, Marked(strMore));
  LoadSymbols(m_path);
  fs::remove(backup);
  fs::create_directories(backup / "in-the-way");
  EXPECT_EQ(SaveSymbols(m_path), std::errc::is_a_directory);
  EXPECT_EQ(ReadBytes(m_path), Marked(strMore));
}

// A symbol that the table does not hold whole never gives a number: the engine gets it as
// a name it refuses, with the reason, in its place in the table's order. A description
// cut short does not count; a record set again holds whole texts.
TEST_F(SymbolsFileTest, SymbolsNotTakenWholeReachTheEngineAsUnusable) {
  const std::u16string strLong(SYMBOL_FIELD_LEN, u'n');
  std::u16string strFile = u"g\r\n9.81\r\n\r\n" + strLong + u"\r\n1\r\n\r\nv\r\n" + strLong +
                           u"\r\n\r\nd\r\n1\r\n" + strLong + u"\r\n";
  for (std::uint32_t i = 4; i < MAX_SYMBOLS; ++i) strFile += u"s\r\n1\r\n\r\n";
  strFile += u"pi\r\n3\r\n\r\nt\r\n2\r\n";
  WriteBytes(m_path, Marked(strFile));
  SymbolsLoss loss;
  ASSERT_TRUE(Succeeds(LoadSymbols(m_path, &loss)));
  EXPECT_EQ(loss.lost, (std::vector<SLostSymbol>{{strLong, ESymbolLoss::NameCut},
                                                 {u"v", ESymbolLoss::ValueCut},
                                                 {u"pi", ESymbolLoss::Dropped},
                                                 {u"t", ESymbolLoss::Dropped}}));
  EXPECT_EQ(WhyUnusable(ESymbolLoss::ValueCut),
            "cannot be used: its value in the symbols file is longer than 79 characters");
  EXPECT_EQ(WhyUnusable(ESymbolLoss::Dropped),
            "was dropped: the symbols file holds more than 1000 symbols");

  const auto why = [] {
    std::vector<std::pair<std::u16string, std::string_view>> names;
    for (const SymbolText& text : SymbolTexts())
      if (!text.strWhyUnusable.empty()) names.emplace_back(text.strName, text.strWhyUnusable);
    return names;
  };
  const std::pair<std::u16string, std::string_view> cut{strLong.substr(1),
                                                        WhyUnusable(ESymbolLoss::NameCut)},
      value{u"v", WhyUnusable(ESymbolLoss::ValueCut)}, pi{u"pi", WhyUnusable(ESymbolLoss::Dropped)},
      t{u"t", WhyUnusable(ESymbolLoss::Dropped)};
  EXPECT_EQ(SymbolTexts().size(), MAX_SYMBOLS + 2);
  EXPECT_EQ(why(), (std::vector{cut, value, pi, t}));
  // The mark moves with its record, and goes when the record is set.
  ASSERT_TRUE(RemoveSymbol(0));
  ASSERT_TRUE(SetSymbol(1, u"v", u"2", u""));
  EXPECT_EQ(FieldText(g_aSymbols[0].szName), strLong.substr(1));
  EXPECT_EQ(why(), (std::vector{cut, pi, t}));
  // A load that takes everything leaves nothing refused.
  WriteBytes(m_path, kExampleFile);
  ASSERT_TRUE(Succeeds(LoadSymbols(m_path)));
  EXPECT_TRUE(why().empty());
}

// A change saves the records a load cut short or dropped as the file held them, so that
// they stay unusable, and whole, at the next start instead of turning into their cut texts.
TEST_F(SymbolsFileTest, AChangeKeepsWhatTheTableCouldNotTakeWhole) {
  const std::u16string strLong(SYMBOL_FIELD_LEN + 5, u'n');
  std::u16string strRest =
      strLong + u"\r\n1\r\n\r\nv\r\n" + strLong + u"\r\n\r\nd\r\n1\r\n" + strLong + u"\r\n";
  for (std::uint32_t i = 4; i < MAX_SYMBOLS; ++i) strRest += u"s\r\n1\r\n\r\n";
  strRest += u"pi\r\n3\r\nthree\r\nt\r\n2\r\n\r\n";
  WriteBytes(m_path, Marked(u"g\r\n9.81\r\n\r\n" + strRest));
  SymbolsLoss before;
  ASSERT_TRUE(Succeeds(LoadSymbols(m_path, &before)));
  ASSERT_TRUE(SetSymbol(0, u"g", u"10", u""));
  ASSERT_TRUE(Succeeds(SaveSymbols(m_path)));
  EXPECT_EQ(ReadBytes(m_path), Marked(u"g\r\n10\r\n\r\n" + strRest));
  SymbolsLoss after;
  ASSERT_TRUE(Succeeds(LoadSymbols(m_path, &after)));
  EXPECT_EQ(after.lost, before.lost);
}

}  // namespace
