// CString: construction, comparison, parts, searching, editing, formatting and direct buffer writing.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/mfc/mfcstring.h"

namespace {

// Covers each way of building a text and each operand `+` and `+=` accept. A null pointer or a
// negative repeat count gives an empty text, not an error.
TEST(CString, ConstructionAndConcatenation)
{
    CString vacia;
    EXPECT_TRUE(vacia.IsEmpty());
    EXPECT_STREQ(vacia, "");
    EXPECT_TRUE(CString(static_cast<const char*>(nullptr)).IsEmpty());
    EXPECT_STREQ(CString("Atlético"), "Atlético");
    // A pointer takes a length after it, a character takes a repeat count: the type of the first
    // argument decides which.
    EXPECT_EQ(CString("abcdef", 3), "abc");
    EXPECT_EQ(CString('-', 4), "----");
    EXPECT_TRUE(CString('-', -1).IsEmpty());

    CString s = "Real";
    s += ' ';
    s += "Madrid";
    s += CString(" C.F.");
    EXPECT_EQ(s, "Real Madrid C.F.");
    EXPECT_EQ(s.GetLength(), 16);
    // A literal or a single character may stand on the left, so `+` can't depend on a CString
    // being its first operand.
    EXPECT_EQ("<" + s + '>', "<Real Madrid C.F.>");
    EXPECT_EQ('[' + CString("x") + CString("y") + "]", "[xy]");
    s.Empty();
    EXPECT_TRUE(s.IsEmpty());
}

TEST(CString, Comparison)
{
    const CString a = "Alavés", b = "alavés";
    EXPECT_TRUE(a == "Alavés");
    EXPECT_TRUE("Alavés" == a);
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(a < b);  // byte order: 'A' < 'a'
    EXPECT_TRUE(b > a);
    EXPECT_GT(a.Compare("Alaves"), 0);  // é (0xE9) after e
    EXPECT_EQ(a.CompareNoCase("ALAVÉS"), 0);
    EXPECT_LT(CString("abc").CompareNoCase("ABD"), 0);
    // Á is the single byte 0xC1, above 'B' (0x42): Compare puts Ávila after Burgos, while Collate
    // puts it before.
    EXPECT_LT(CString("Ávila").Collate("Burgos"), 0);  // alphabetical, unlike byte order
    EXPECT_GT(CString("Ávila").Compare("Burgos"), 0);
    EXPECT_TRUE(CString("x") <= CString("x"));
    EXPECT_TRUE(CString("y") >= CString("x"));
}

TEST(CString, PartsAreClampedToTheText)
{
    const CString s = "Sevilla F.C.";
    // One cut of the text beside what it must give; `obtenido` owns its result, so the table can
    // be built first and checked afterwards.
    struct Caso {
        CString obtenido;
        const char* esperado;
    };
    // The text has 12 characters. A negative start counts as 0 without shortening the count, so
    // Mid(-2, 3) gives three characters, not one; Mid(10, 50) stops at the end with two.
    const Caso casos[] = {
        {s.Left(7), "Sevilla"},      {s.Left(0), ""},        {s.Left(99), "Sevilla F.C."},
        {s.Left(-3), ""},            {s.Right(4), "F.C."},   {s.Right(99), "Sevilla F.C."},
        {s.Right(-1), ""},           {s.Mid(8), "F.C."},     {s.Mid(8, 1), "F"},
        {s.Mid(-2, 3), "Sev"},       {s.Mid(50), ""},        {s.Mid(10, 50), "C."},
    };
    for (const Caso& c : casos)
        EXPECT_STREQ(c.obtenido, c.esperado);
    EXPECT_EQ(s.GetAt(0), 'S');
    EXPECT_EQ(s[3], 'i');
    // Index 12 is the length itself: reading there or before the start yields the terminator.
    EXPECT_EQ(s.GetAt(12), '\0');
    EXPECT_EQ(s.GetAt(-1), '\0');
    CString t = "abc";
    t.SetAt(1, 'X');
    t.SetAt(3, 'Y');  // outside: nothing
    t.SetAt(-1, 'Y');
    EXPECT_EQ(t, "aXc");
}

TEST(CString, Searching)
{
    const CString s = "<J>Raúl|1234</> y <E>Madrid|5</>";
    EXPECT_EQ(s.Find("<J>"), 0);
    EXPECT_EQ(s.Find("</>"), 12);
    // Starting at 13, one past the first match at 12, finds the next one at 29. Positions are
    // bytes, and ú takes one.
    EXPECT_EQ(s.Find("</>", 13), 29);
    EXPECT_EQ(s.Find('|'), 7);
    EXPECT_EQ(s.Find('|', 8), 27);
    EXPECT_EQ(s.Find('#'), -1);
    EXPECT_EQ(s.Find("<X>"), -1);
    EXPECT_EQ(s.Find('<', 99), -1);
    // A negative start finds nothing here, whereas Mid takes it as 0.
    EXPECT_EQ(s.Find("<", -1), -1);
    EXPECT_EQ(s.ReverseFind('<'), 29);
    EXPECT_EQ(s.FindOneOf("|y"), 7);
    EXPECT_EQ(CString("").Find(""), 0);
}

TEST(CString, Editing)
{
    CString s = "<J>Raúl|1234</>";
    // Delete and Insert return the new length (15 - 5 = 10); Replace and Remove return how many
    // changes they made.
    EXPECT_EQ(s.Delete(7, 5), 10);  // the bar and the id
    EXPECT_EQ(s, "<J>Raúl</>");
    EXPECT_EQ(s.Replace("<J>", ""), 1);
    EXPECT_EQ(s.Replace("</>", ""), 1);
    EXPECT_EQ(s, "Raúl");
    EXPECT_EQ(s.Insert(0, "D. "), 7);
    EXPECT_EQ(s.Insert(99, '!'), 8);  // past the end: appended
    EXPECT_EQ(s, "D. Raúl!");
    EXPECT_EQ(s.Delete(50, 2), 8);    // outside: nothing
    EXPECT_EQ(s.Delete(6, 99), 6);    // cut at the end
    EXPECT_EQ(s, "D. Raú");

    CString linea = "uno dos tres";
    EXPECT_EQ(linea.Replace(' ', '\n'), 2);
    EXPECT_EQ(linea, "uno\ndos\ntres");
    CString aa = "aaaa";
    EXPECT_EQ(aa.Replace("a", "aa"), 4);  // replacements are not searched again
    EXPECT_EQ(aa, "aaaaaaaa");
    EXPECT_EQ(aa.Replace("", "x"), 0);
    EXPECT_EQ(aa.Remove('a'), 8);
    EXPECT_TRUE(aa.IsEmpty());

    CString m = "  Cádiz C.F. \t";
    // Trim and MakeUpper change `m` itself and can be chained, so the lines below start from the
    // trimmed text.
    EXPECT_EQ(m.Trim().MakeUpper(), "CÁDIZ C.F.");
    EXPECT_EQ(m.MakeLower(), "cádiz c.f.");
    EXPECT_EQ(m.MakeReverse(), ".f.c zidác");
    CString puntos = "..x..";
    EXPECT_EQ(puntos.TrimLeft("."), "x..");
    EXPECT_EQ(puntos.TrimRight("."), "x");
    CString todo = "....";
    EXPECT_TRUE(todo.Trim(".").IsEmpty());
}

TEST(CString, FormatAndBuffer)
{
    CString s;
    s.Format("%s|%d", "Raúl", 1234);
    EXPECT_EQ(s, "Raúl|1234");
    // The width of 5 counts the point and the decimal, hence two leading zeros.
    s.AppendFormat(" %05.1f", 2.5);
    EXPECT_EQ(s, "Raúl|1234 002.5");
    s.Format("%s", std::string(5000, 'x').c_str());  // longer than any fixed buffer
    EXPECT_EQ(s.GetLength(), 5000);

    CString b = "abc";
    char* p = b.GetBuffer(20);
    std::strcpy(p, "0123456789");
    // With no argument the length is measured up to the terminator, so the writer must have left
    // one within the room asked for.
    b.ReleaseBuffer();
    EXPECT_EQ(b, "0123456789");
    EXPECT_EQ(b.GetLength(), 10);
    p = b.GetBuffer();
    p[3] = '\0';
    b.ReleaseBuffer();
    EXPECT_EQ(b, "012");
    p = b.GetBufferSetLength(4);
    std::memcpy(p, "wxyz", 4);
    // An explicit length needs no terminator: four bytes were written and two are kept.
    b.ReleaseBuffer(2);
    EXPECT_EQ(b, "wx");
    b.GetBuffer(3);
    b.ReleaseBuffer(1000);  // never beyond the room given
    EXPECT_EQ(b.GetLength(), 3);
}

}  // namespace
