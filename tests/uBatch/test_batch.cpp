#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Batch.h"
#include "Cp1250.h"

namespace {

std::string ReadExample(const std::string& name) {
  std::ifstream in(std::string(NORVIK_EXAMPLES_DIR) + "/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(Batch, SummaryOfTheExampleTable) {
  const auto table = ubatch::ReadMembersTable(ReadExample("members.csv"));
  ASSERT_TRUE(table.BadRows.empty()) << table.BadRows[0].Message;
  ASSERT_EQ(table.Separator, ';');
  const auto result = ubatch::RunBatch(table);
  EXPECT_EQ(ubatch::WriteSummaryCsv(result, table.Separator),
            "\xEF\xBB\xBF"
            "element;section;grade;case;check;utilisation;verdict\r\n"
            "Greda G1;IPE 300;S235;KS1 stalno + uporabno;Interakcija (6.62);0,866;ZADOVOLJAVA\r\n"
            "Stup S1;HEB 200;S355;KS1 stalno + uporabno;Interakcija (6.62);0,796;ZADOVOLJAVA\r\n"
            "\"Greda G2; krov\";IPE 200;S235;KS2 snijeg;Interakcija (6.62);1,209;NE ZADOVOLJAVA\r\n"
            "Nosač Ž1;Zavareni I 500x250x10x16;S355;\"KS1 \"\"puno\"\" opterećenje\";"
            "BTI My,Ed/Mb,Rd (6.54);0,454;ZADOVOLJAVA\r\n");
  EXPECT_FALSE(result.AllPassed());

  // Greda G1 has its third case with its own C1 and psi: same forces, lower utilisation.
  const auto& g1 = table.Members[0].Cases;
  EXPECT_LT(ubatch::EvaluateMember(g1[2].Input).MaxUtil,
            ubatch::EvaluateMember(g1[0].Input).MaxUtil);
}

TEST(Batch, BadRowsAndAFailureDecideTheExitStatus) {
  const std::string header = "element,section,grade,case,NEd,MyEd,MzEd,VyEd,VzEd\n";
  const auto passing =
      ubatch::RunBatch(ubatch::ReadMembersTable(header + "A,IPE 300,S235,1,0,40,0,0,10\n"));
  EXPECT_TRUE(passing.AllPassed());
  EXPECT_FALSE(passing.SomethingUnread());
  // B's first row passes, its second cannot be read: B has no verdict at all.
  const auto bad = ubatch::RunBatch(ubatch::ReadMembersTable(
      header + "A,IPE 300,S235,1,0,40,0,0,10\nB,IPE 300,S235,1,0,1,0,0,0\n" +
      "B,IPE 300,S235,2,x,0,0,0,0\n"));
  ASSERT_EQ(bad.Elements.size(), 2u);
  EXPECT_EQ(bad.Elements[1].Verdict, ubatch::EVerdict::NotChecked);
  EXPECT_EQ(bad.Elements[1].Unread, "redak 4, stupac NEd: neispravan broj „x“.");
  EXPECT_FALSE(bad.AllPassed());
  EXPECT_TRUE(bad.SomethingUnread());
  const std::string csv = ubatch::WriteSummaryCsv(bad, ',');
  EXPECT_NE(csv.find("\r\nB,IPE 300,S235,,\"redak 4, stupac NEd: neispravan broj „x“.\",,NIJE "
                     "PROVJERENO\r\n"),
            std::string::npos)
      << csv;
  // A comma file writes a decimal point.
  EXPECT_NE(ubatch::WriteSummaryCsv(passing, ',').find(",0.2"), std::string::npos);

  // Rows without an element name were only on stderr, so a summary read in a
  // spreadsheet showed every element checked: they are an element "" of their own.
  const auto unnamed = ubatch::RunBatch(ubatch::ReadMembersTable(
      header + "A,IPE 300,S235,1,0,40,0,0,10\n,IPE 300,S235,2,0,900,0,0,0\n" +
      " ,IPE 300,S235,3,0,900,0,0,0\n"));
  ASSERT_EQ(unnamed.Elements.size(), 2u);
  EXPECT_EQ(unnamed.Elements[1].Element, "");
  EXPECT_EQ(unnamed.Elements[1].Verdict, ubatch::EVerdict::NotChecked);
  EXPECT_EQ(unnamed.UnreadRows, 2u);
  EXPECT_NE(ubatch::WriteSummaryCsv(unnamed, ',')
                .find("\r\n,,,,\"redak 3, stupac element: nije zadan.\",,NIJE PROVJERENO\r\n"),
            std::string::npos);
  EXPECT_FALSE(unnamed.AllPassed());
}

TEST(Batch, ResultDoesNotDependOnTheNumberOfThreads) {
  std::string text = "element;section;grade;LcrY;LcrZ;LLT;case;NEd;MyEd;MzEd;VyEd;VzEd\n";
  const char* sections[] = {"IPE 200", "IPE 300", "HEA 240", "HEB 200", "HEM 160"};
  for (int e = 0; e < 40; ++e)
    for (int c = 0; c < 12; ++c)
      text += "E" + std::to_string(e) + ";" + sections[e % 5] + ";S" + (e % 2 ? "355" : "235") +
              ";4;4;" + std::to_string(e % 4) + ";K" + std::to_string(c) + ";" +
              std::to_string(50 * c - 150) + ";" + std::to_string(7 * c + e) + ";" +
              std::to_string(c % 5) + ";3;" + std::to_string(20 + c) + "\n";
  const auto table = ubatch::ReadMembersTable(text);
  ASSERT_EQ(table.Members.size(), 40u);
  const auto one = ubatch::RunBatch(table, 1);
  const auto four = ubatch::RunBatch(table, 4);
  ASSERT_EQ(one.Elements.size(), four.Elements.size());
  bool someFail = false, somePass = false;
  for (std::size_t i = 0; i < one.Elements.size(); ++i) {
    const auto& a = one.Elements[i];
    const auto& b = four.Elements[i];
    EXPECT_EQ(a.Element, b.Element);
    EXPECT_EQ(a.GoverningCase, b.GoverningCase) << a.Element;
    EXPECT_EQ(a.Governing.MaxUtil, b.Governing.MaxUtil) << a.Element;
    EXPECT_EQ(a.Governing.GoverningCheck, b.Governing.GoverningCheck) << a.Element;
    EXPECT_EQ(a.Verdict, b.Verdict) << a.Element;
    someFail = someFail || a.Verdict != ubatch::EVerdict::Passed;
    somePass = somePass || a.Verdict == ubatch::EVerdict::Passed;
  }
  EXPECT_TRUE(someFail && somePass) << "the table should hold both verdicts";
  EXPECT_EQ(ubatch::WriteSummaryCsv(one, ';'), ubatch::WriteSummaryCsv(four, ';'));
}

}  // namespace

namespace {

// A text cell a spreadsheet would evaluate gets an apostrophe (the usual
// CSV-injection guidance); the utilisation, a number of ours, never does.
TEST(Batch, SummaryCellsAreNeverFormulas) {
  const struct {
    std::string name, cell;
  } cases[] = {
      {"=1+1", "'=1+1"},
      {"+G1", "'+G1"},
      {"-G1", "'-G1"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"=HYPERLINK(\"http://x\";\"y\")", "\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\""},
      {"G=1", "G=1"},
      {"Nosač Ž1", "Nosač Ž1"},
  };
  const std::string header = "element;section;grade;case;NEd;MyEd;MzEd;VyEd;VzEd\n";
  for (const auto& c : cases) {
    std::string cell = c.name;
    if (cell.find_first_of(";\"") != std::string::npos) {
      std::string quoted = "\"";
      for (char ch : cell) quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
      cell = quoted + "\"";
    }
    const auto table =
        ubatch::ReadMembersTable(header + cell + ";IPE 300;S235;" + cell + ";1;2;0;0;1\n");
    ASSERT_TRUE(table.BadRows.empty()) << table.BadRows[0].Message;
    const std::string csv = ubatch::WriteSummaryCsv(ubatch::RunBatch(table), ';');
    EXPECT_NE(csv.find("\r\n" + c.cell + ";IPE 300;S235;" + c.cell + ";"), std::string::npos)
        << csv;
  }
  // Leading TAB and CR cannot come from a trimmed table cell; the rule holds them too.
  EXPECT_EQ(ubatch::NeutraliseFormula("\tx"), "'\tx");
  EXPECT_EQ(ubatch::NeutraliseFormula("\rx"), "'\rx");
  EXPECT_EQ(ubatch::NeutraliseFormula(""), "");
}

}  // namespace
