// Trophies and the stadium, drawn with gradients for the metal and the grass.
#include "tools/makeworld/trofeosmundo.h"

#include <cairo.h>

#include <cmath>
#include <map>
#include <set>

#include <string>

namespace trofeos_mundo {

// A metal: gold or silver, as a horizontal gradient across the shape (light in the middle).
void Metal(CLienzoMundo& l, double x0, double x1, bool plata)
{
    // Both ends have y = 0, so the colour changes along x alone. Beyond x0 and x1 cairo carries
    // the end colours on, so a part somewhat wider than the gradient is still painted.
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
    if (plata) {
        cairo_pattern_add_color_stop_rgb(p, 0, 0.45, 0.47, 0.5);
        cairo_pattern_add_color_stop_rgb(p, 0.45, 0.95, 0.96, 0.98);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.5, 0.52, 0.56);
    } else {
        cairo_pattern_add_color_stop_rgb(p, 0, 0.55, 0.4, 0.08);
        cairo_pattern_add_color_stop_rgb(p, 0.45, 1.0, 0.9, 0.45);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.6, 0.42, 0.1);
    }
    // This sets the source and draws nothing: the caller fills or strokes next. The context holds
    // its own reference to the pattern, so ours can be dropped at once.
    cairo_set_source(l.Cr(), p);
    cairo_pattern_destroy(p);
}

uint32_t Resumen(const std::string& s)
{
    // 32-bit FNV-1a, relying on unsigned wrap-around. Unlike std::hash it gives the same number
    // with any library, and the designs rest on it: another hash would hand the competitions other
    // trophies.
    uint32_t h = 2166136261u;
    for (char c : s)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

}  // namespace trofeos_mundo

namespace trofeos_mundo {

enum class EClase { Liga, Copa, Otra };

// The kind of a competition: the super cups and the one-match trophies first (their names hold
// "copa" too), then the leagues, then the cups.
EClase ClaseDe(const std::string& competicion)
{
    // Plain substring search, so the name must already be in lower case, as
    // CompeticionDeFicheroMundo returns it.
    auto tiene = [&](const char* s) { return competicion.find(s) != std::string::npos; };
    // Tested before the cups because supercopaitalia holds "copa" as well and would otherwise be
    // drawn as a cup.
    if (tiene("supercop") || tiene("charity") || tiene("intercontinental"))
        return EClase::Otra;
    // Tested before the cups too, so a name holding both words counts as a league. "scudetto" also
    // matches escudetto.
    if (tiene("liga") || tiene("league") || tiene("scudetto") || tiene("apertura") || tiene("clausura"))
        return EClase::Liga;
    if (tiene("copa") || tiene("cup"))
        return EClase::Copa;
    // Names with none of the words, such as uefa, libertadores or virtual, end here with the super
    // cups.
    return EClase::Otra;
}

// The shapes a kind draws from: leagues the cups and the plate, cups the jugs and tall cups, the
// rest the star and the globe.
int NumFormas(EClase c)
{
    return c == EClase::Liga ? 3 : 2;
}
int PrimeraForma(EClase c)
{
    // With NumFormas this gives leagues shapes 0 to 2, cups 3 and 4, the rest 5 and 6. The ranges
    // do not overlap, so designs of two kinds cannot be equal, and each fits the three low bits of
    // a design.
    return c == EClase::Liga ? 0 : c == EClase::Copa ? 3 : 5;
}

// Eight ribbons fill bits 4 to 6 of a design exactly; a ninth would run into the plinth's bits,
// which start at 7. The table of ribbon colours in DibujarTrofeoMundo has to grow or shrink with
// this number.
constexpr int kNumLazos = 8, kNumPeanas = 3;

// The k-th design of a kind: the shape first, then the metal, then the ribbon's colour and then the
// plinth, so that the first designs of a kind differ by what shows most.
int DisenoNumero(EClase c, int k)
{
    // k is read as a number with mixed digits, the shape being the fastest. For a league and k =
    // 10: shape 10 % 3 = 1, rest 3; metal 3 % 2 = 1, silver, rest 1; ribbon 1, rest 0; plinth 0.
    // The design is 1 + 8 + 16 = 25. From NumDisenos(c) on, the designs repeat. k must not be
    // negative.
    const int formas = NumFormas(c);
    const int forma = PrimeraForma(c) + k % formas;
    k /= formas;
    const int plata = k % 2;
    k /= 2;
    const int lazo = k % kNumLazos;
    k /= kNumLazos;
    const int peana = k % kNumPeanas;
    return forma | plata << 3 | lazo << 4 | peana << 7;
}
int NumDisenos(EClase c)
{
    // 3 * 2 * 8 * 3 = 144 designs for the leagues, 2 * 2 * 8 * 3 = 96 for each other kind.
    return NumFormas(c) * 2 * kNumLazos * kNumPeanas;
}

// The world's competitions each get a design no other of them has: they take the designs of their
// kind in the order of the trophies' list, starting where their name's hash points and moving on
// past the designs already taken. Other names take their hash's design.
const std::map<std::string, int>& DisenosDelMundo()
{
    // Built once, on the first call, and shared by EsTrofeoDelMundo and DisenoTrofeoMundo.
    static const std::map<std::string, int> disenos = [] {
        std::map<std::string, int> m;
        std::set<int> tomados;
        // The order of the list matters: a competition put in the middle may take a design that a
        // later one of its kind had, and push that one on. Added at the end, it leaves the earlier
        // ones as they are.
        for (int i = 0; i < kNumTrofeosMundo; ++i) {
            const std::string nombre = kTrofeosMundo[i].competicion;
            const EClase c = ClaseDe(nombre);
            const int n = NumDisenos(c);
            // The first designs of a kind are the plainest to tell apart: the hash picks among them.
            int k = static_cast<int>(Resumen(nombre) % static_cast<uint32_t>(NumFormas(c) * 2));
            // Starts at 0 to 5 for a league, 0 to 3 for the others, and steps on while the design
            // is taken: a league starting at 4 with 4 and 5 taken gets k = 6, the first shape in
            // gold with the second ribbon. The bound of 2 * n lets the search pass every design of
            // the kind and still end if all were taken.
            while (tomados.count(DisenoNumero(c, k % n)) && k < 2 * n)
                ++k;
            const int d = DisenoNumero(c, k % n);
            tomados.insert(d);
            m[nombre] = d;
        }
        return m;
    }();
    return disenos;
}

bool TerminaEn(const std::string& s, const std::string& fin)
{
    // The length is compared first, as the subtraction would wrap round for a string shorter than
    // the ending.
    return s.size() >= fin.size() && s.compare(s.size() - fin.size(), fin.size(), fin) == 0;
}

// The names of a competition's pictures that are not its trophy's, led to the trophy's (after the
// folder, extension, prefixes, size words, blanks and underlines are taken off).
const std::map<std::string, std::string>& OtrosNombres()
{
    // Keys are in the cleaned form, lower case without blanks or underlines. The table is looked
    // up once and not followed further, so each value has to be the final name as it stands in
    // kTrofeosMundo.
    static const std::map<std::string, std::string> nombres = {
        // champion backgrounds
        {"ligaesp", "liga"}, {"scudetto", "escudetto"}, {"ligaing", "league"}, {"ligafra", "ligafrancia"},
        {"ligaale", "ligaalemana"}, {"apertura", "clausura"}, {"clibertadores", "libertadores"},
        {"ligapor", "ligaportugal"}, {"ligaesc", "ligaescocia"}, {"ligahol", "ligaholandesa"},
        {"ligabel", "ligabelgica"}, {"copaita", "copaitalia"}, {"copafra", "copafrancia"},
        {"copaale", "copaalemana"}, {"copaholanda", "copaholandesa"}, {"supercopesp", "supercopaspana"},
        {"supercopita", "supercopaitalia"}, {"supercopfra", "supercopafrancia"}, {"supercopale", "supercopaalemana"},
        {"ligacamp", "ligacampeones"}, {"cuefa", "uefa"}, {"supercopeur", "supercopaeuropa"},
        {"intercon", "intercontinental"}, {"naranja", "trofeonaranja"}, {"morvel", "morvela"},
        {"mallorca", "ciudadmallorca"}, {"concepcion", "lineaconcepcion"}, {"vigo", "ciudadvigo"},
        {"barcelona", "ciutatbarcelona"}, {"competvirtual", "virtual"},
        // the hub's pictures (the Intertoto's, "sincopa", shows the UEFA cup's trophy as its pages do)
        {"ligainglesa", "league"}, {"ligaitaliana", "escudetto"}, {"ligaescocesa", "ligaescocia"},
        {"copaligainglesa", "cccup"}, {"supercopa", "supercopaspana"}, {"sincopa", "uefa"},
        {"supercopaeuropea", "supercopaeuropa"}, {"copalibertadores", "libertadores"},
        {"copaintercontinental", "intercontinental"}, {"competicionvirtual", "virtual"},
        // the calendar's leaves
        {"ligaitalia", "escudetto"}, {"ciudatbarcelona", "ciutatbarcelona"},
    };
    return nombres;
}

}  // namespace trofeos_mundo

// The first column is the key that CompeticionDeFicheroMundo must arrive at, so it is written in
// lower case without blanks or underlines: "r_super_copa spana" becomes supercopaspana. The
// headings group the rows for the reader; the kind comes from the name, through ClaseDe. The order
// of the rows decides who picks a design first.
const STrofeoMundo kTrofeosMundo[] = {
    // leagues
    {"liga", "r_liga", "liga big", "liga mini", "liga med"},
    {"escudetto", "r_escudetto", "escudetto big", "escudetto mini", "escudetto med"},
    {"league", "r_league", "league big", "league mini", "league med"},
    {"ligafrancia", "r_liga_francia", "liga_francia big", "liga_francia mini", "liga_francia med"},
    {"ligaalemana", "r_liga alemana", "liga alemana big", "liga alemana mini", "liga alemana med"},
    {"clausura", "r_clausura", "clausura_big", "clausura_mini", "clausura_med"},
    {"ligaportugal", "r_liga_Portugal", "liga_Portugal", "liga_Portugal", "liga_Portugal"},
    {"ligaescocia", "r_liga_Escocia", "liga_Escocia", "liga_Escocia", "liga_Escocia"},
    {"ligaholandesa", "r_liga_Holandesa", "liga_Holandesa", "liga_Holandesa", "liga_Holandesa"},
    {"ligabelgica", "r_liga_Belgica", "liga_Belgica", "liga_Belgica", "liga_Belgica"},
    {"ligacampeones", "r_ligacampeones", "ligacampeones big", "ligacampeones mini", "ligacampeones med"},
    // cups
    {"coparey", "r_coparey", "coparey big", "coparey mini", "coparey med"},
    {"copaitalia", "r_copa_italia", "copa_italia big", "copa_italia mini", "copa_italia med"},
    {"facup", "r_facup", "facup big", "facup mini", "facup med"},
    {"cccup", "r_cccup", "cccup big", "cccup mini", "cccup med"},
    {"copafrancia", "r_copa_francia", "copa_francia big", "copa_francia mini", "copa_francia med"},
    {"copaalemana", "r_copa alemana", "copa alemana big", "copa alemana mini", "copa alemana med"},
    {"copaportugal", "r_copa_Portugal", "copa_Portugal", "copa_Portugal", "copa_Portugal"},
    {"copaescocia", "r_copa_Escocia", "copa_Escocia", "copa_Escocia", "copa_Escocia"},
    {"copaholandesa", "r_copa_Holandesa", "copa_Holandesa", "copa_Holandesa", "copa_Holandesa"},
    {"copabelgica", "r_copa_Belgica", "copa_Belgica", "copa_Belgica", "copa_Belgica"},
    {"libertadores", "r_libertadores", "Libertadores big", "Libertadores mini", "Libertadores med"},
    {"uefa", "r_uefa", "uefa big", "uefa mini", "uefa med"},
    // super cups, the world's cup and the summer trophies
    {"supercopaspana", "r_super_copa spana", "super_copa spana big", "super_copa spana mini", "super_copa spana med"},
    {"charity", "r_charity", "charity big", "charity mini", "charity med"},
    {"supercopaitalia", "r_supercopa_italia", "supercopa_italia big", "supercopa_italia mini", "supercopa_italia med"},
    {"supercopafrancia", "r_supercopa_francia", "supercopa_francia big", "supercopa_francia mini",
     "supercopa_francia med"},
    {"supercopaalemana", "r_supercopa alemana", "supercopa alemana big", "supercopa alemana mini",
     "supercopa alemana med"},
    {"supercopaeuropa", "r_supercopa_europa", "supercopa_europa big", "supercopa_europa mini", "supercopa_europa med"},
    {"intercontinental", "r_intercontinental", "intercontinental big", "intercontinental mini", "intercontinental med"},
    {"virtual", "r_virtual", "virtual big", "virtual mini", "virtual med"},
    {"torvel", "r_torvel", "torvel big", "torvel mini", "torvel med"},
    {"solvante", "r_solvante", "solvante big", "solvante mini", "solvante med"},
    {"trofeonaranja", "r_trofeonaranja", "trofeonaranja big", "trofeonaranja mini", "trofeonaranja med"},
    {"morvela", "r_morvela", "morvela big", "morvela mini", "morvela med"},
    {"valderno", "r_valderno", "valderno big", "valderno mini", "valderno med"},
    {"salineros", "r_salineros", "salineros big", "salineros mini", "salineros med"},
    {"ciudadmallorca", "r_ciudadmallorca", "ciudadmallorca big", "ciudadmallorca mini", "ciudadmallorca med"},
    {"lineaconcepcion", "r_lineaconcepcion", "lineaconcepcion big", "lineaconcepcion mini", "lineaconcepcion med"},
    {"ciutatbarcelona", "ciutatbarcelona", "ciutatbarcelona", "ciutatbarcelona", "ciutatbarcelona"},
    {"ciudadvigo", "ciudadvigo", "ciudadvigo", "ciudadvigo", "ciudadvigo"},
    {"villagijon", "r_villagijon", "villagijon big", "villagijon mini", "villagijon med"},
    {"villamadrid", "r_villamadrid", "villamadrid big", "villamadrid mini", "villamadrid med"},
};
const int kNumTrofeosMundo = static_cast<int>(sizeof kTrofeosMundo / sizeof kTrofeosMundo[0]);

// Takes off the decoration step by step until the bare name is left. For
// "pmenu_manager_ligaesp2.jpg": without the extension, without the prefix, without the 2, ligaesp,
// which OtrosNombres leads to liga. It has no failure: an unknown name comes back cleaned, and may
// be empty.
std::string CompeticionDeFicheroMundo(std::string nombre)
{
    using namespace trofeos_mundo;
    if (const size_t barra = nombre.find_last_of("\\/"); barra != std::string::npos)
        nombre.erase(0, barra + 1);
    // At most three characters after the dot count as an extension; a longer tail is taken as part
    // of the name.
    if (const size_t punto = nombre.rfind('.'); punto != std::string::npos && nombre.size() - punto <= 4)
        nombre.erase(punto);
    // Letters A to Z alone are lowered, so the result does not hang on the locale and accented
    // bytes stay as they are.
    for (char& c : nombre)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    if (nombre.rfind("pmenu_manager_", 0) == 0) {
        // 14 is the length of the prefix just matched. The trailing 2 is dropped inside this
        // branch alone, so a 2 ending any other name stays.
        nombre.erase(0, 14);
        // The staff messages' background of the same competition.
        if (TerminaEn(nombre, "2"))
            nombre.pop_back();
    }
    if (nombre.rfind("r_", 0) == 0)
        nombre.erase(0, 2);
    // One ending at most is taken off, because of the break; the loop variable and the string must
    // not be used further once it has matched.
    for (const char* fin : {"_es_fon", " big", "_big", " mini", "_mini", " med", "_med", " calendario"})
        if (TerminaEn(nombre, fin)) {
            nombre.erase(nombre.size() - std::char_traits<char>::length(fin));
            break;
        }
    // Blanks and underlines go last, since the prefixes and endings above are recognised by them.
    std::string clave;
    for (char c : nombre)
        if (c != ' ' && c != '_')
            clave += c;
    const auto& otros = OtrosNombres();
    if (auto it = otros.find(clave); it != otros.end())
        return it->second;
    return clave;
}

bool EsTrofeoDelMundo(const std::string& fichero)
{
    // Takes a file name with or without its folder, as the cleaning drops it.
    return trofeos_mundo::DisenosDelMundo().count(CompeticionDeFicheroMundo(fichero)) > 0;
}

int DisenoTrofeoMundo(const std::string& fichero)
{
    using namespace trofeos_mundo;
    const std::string competicion = CompeticionDeFicheroMundo(fichero);
    const auto& mundo = DisenosDelMundo();
    if (auto it = mundo.find(competicion); it != mundo.end())
        return it->second;
    const EClase c = ClaseDe(competicion);
    // Here the whole range of the kind is open, not just its first designs, and nothing is marked
    // as taken, so two such names may share a design, also with a competition of the list. The
    // remainder is taken unsigned, before the cast, to keep k from being negative.
    return DisenoNumero(c, static_cast<int>(Resumen(competicion) % static_cast<uint32_t>(NumDisenos(c))));
}

void DibujarTrofeoMundo(CLienzoMundo& l, int diseno, double cx, double base, double alto)
{
    using namespace trofeos_mundo;
    cairo_t* cr = l.Cr();
    const bool plata = (diseno >> 3) & 1;
    // All measures below are in tenths of alto, with y growing downwards from the top, so "up" is
    // a subtraction. alto sets the scale rather than a strict limit: the star and the globe reach
    // 9.4 u above the plinth, 11 u above base.
    const double u = alto / 10.0;
    // The plinth with a plate: dark wood, black marble in two steps, or pale marble.
    const int peana = (diseno >> 7) % kNumPeanas;
    if (peana == 0) {
        l.Color({60, 36, 20});
        l.Rectangulo(cx - 2.2 * u, base - 1.6 * u, 4.4 * u, 1.6 * u);
    } else if (peana == 1) {
        l.Color({22, 22, 26});
        l.Rectangulo(cx - 2.6 * u, base - 0.8 * u, 5.2 * u, 0.8 * u);
        // 0.9 u tall on a step whose top is at 0.8 u: the two overlap by 0.1 u, so no seam shows
        // between them.
        l.Rectangulo(cx - 1.9 * u, base - 1.6 * u, 3.8 * u, 0.9 * u);
    } else {
        l.Color({215, 212, 200});
        // Pairs of x and y; the 4 passed below is the number of points, not of values.
        double trapecio[] = {cx - 2.5 * u, base, cx + 2.5 * u, base, cx + 1.8 * u, base - 1.6 * u, cx - 1.8 * u, base - 1.6 * u};
        l.Poligono(trapecio, 4);
        cairo_fill(cr);
    }
    l.Color(peana == 2 ? SColorMundo{60, 50, 40} : SColorMundo{200, 170, 90});
    l.Rectangulo(cx - 1.2 * u, base - 1.1 * u, 2.4 * u, 0.6 * u);
    // The top of the plinth. Each shape stands on this line and measures its heights from it.
    const double pie = base - 1.6 * u;
    // Serves the first part of whichever shape follows; the later parts set the metal again with
    // their own width, so that the light falls in their middle.
    Metal(l, cx - 2.5 * u, cx + 2.5 * u, plata);
    switch (diseno & 7) {
    case 0:  // the classic cup with big handles
    case 3:
        cairo_new_path(cr);
        // One outline, round the right side and back up the left: rim, bowl, stem, foot, then the
        // same points mirrored. A change on one side has to be made on the other.
        cairo_move_to(cr, cx - 2.2 * u, pie - 8 * u);
        cairo_line_to(cr, cx + 2.2 * u, pie - 8 * u);
        cairo_curve_to(cr, cx + 2.2 * u, pie - 4.5 * u, cx + 1 * u, pie - 3.6 * u, cx + 0.35 * u, pie - 3.2 * u);
        cairo_line_to(cr, cx + 0.35 * u, pie - 0.8 * u);
        cairo_line_to(cr, cx + 1.3 * u, pie);
        cairo_line_to(cr, cx - 1.3 * u, pie);
        cairo_line_to(cr, cx - 0.35 * u, pie - 0.8 * u);
        cairo_line_to(cr, cx - 0.35 * u, pie - 3.2 * u);
        cairo_curve_to(cr, cx - 1 * u, pie - 3.6 * u, cx - 2.2 * u, pie - 4.5 * u, cx - 2.2 * u, pie - 8 * u);
        cairo_fill(cr);
        for (double s : {-1.0, 1.0}) {
            cairo_new_path(cr);
            // Shapes 0 and 3 differ here alone: handles of radius 0.9 u for the first and 1.3 u
            // for the second. They are whole circles centred just outside the rim, so the inner
            // part crosses the bowl.
            cairo_arc(cr, cx + s * 2.3 * u, pie - 6.3 * u, (diseno & 7) == 3 ? 1.3 * u : 0.9 * u, 0, 2 * M_PI);
            Metal(l, cx - 3.5 * u, cx + 3.5 * u, plata);
            cairo_set_line_width(cr, 0.45 * u);
            cairo_stroke(cr);
        }
        break;
    case 1:  // a tall cup with a lid
    case 4:
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 1.3 * u, pie - 7.2 * u);
        cairo_line_to(cr, cx + 1.3 * u, pie - 7.2 * u);
        cairo_curve_to(cr, cx + 1.5 * u, pie - 4.5 * u, cx + 0.6 * u, pie - 3.8 * u, cx + 0.3 * u, pie - 3.5 * u);
        cairo_line_to(cr, cx + 1 * u, pie);
        cairo_line_to(cr, cx - 1 * u, pie);
        cairo_line_to(cr, cx - 0.3 * u, pie - 3.5 * u);
        cairo_curve_to(cr, cx - 0.6 * u, pie - 3.8 * u, cx - 1.5 * u, pie - 4.5 * u, cx - 1.3 * u, pie - 7.2 * u);
        cairo_fill(cr);
        Metal(l, cx - 1.5 * u, cx + 1.5 * u, plata);
        l.Elipse(cx, pie - 7.6 * u, 1.4 * u, 0.6 * u);
        Metal(l, cx - 1.5 * u, cx + 1.5 * u, plata);
        l.Circulo(cx, pie - 8.4 * u, 0.45 * u);
        // Shape 4 is shape 1 with two handles added.
        if ((diseno & 7) == 4)
            for (double s : {-1.0, 1.0}) {
                cairo_new_path(cr);
                // Half circles opening towards the cup. cairo_arc runs through growing angles, so
                // -90 to 90 degrees passes by the right and 90 to 270 by the left.
                cairo_arc(cr, cx + s * 1.5 * u, pie - 5.6 * u, 0.7 * u, s > 0 ? -M_PI / 2 : M_PI / 2, s > 0 ? M_PI / 2 : 3 * M_PI / 2);
                Metal(l, cx - 2.5 * u, cx + 2.5 * u, plata);
                cairo_set_line_width(cr, 0.35 * u);
                cairo_stroke(cr);
            }
        break;
    case 2:  // a plate on a stand
        // The stand rises to 3 u and the plate drawn after it comes down to 2.6 u, which hides the
        // joint.
        l.Rectangulo(cx - 0.3 * u, pie - 3 * u, 0.6 * u, 3 * u);
        Metal(l, cx - 3 * u, cx + 3 * u, plata);
        l.Circulo(cx, pie - 5.6 * u, 3 * u);
        // A quarter-strength shadow over the plate; the smaller disc drawn next covers its middle
        // and leaves a dark ring from 1.7 u to 2.1 u.
        l.Color({0, 0, 0}, 0.25);
        l.Circulo(cx, pie - 5.6 * u, 2.1 * u);
        Metal(l, cx - 2 * u, cx + 2 * u, plata);
        l.Circulo(cx, pie - 5.6 * u, 1.7 * u);
        break;
    case 5: {  // a star on a column
        l.Rectangulo(cx - 0.45 * u, pie - 4.5 * u, 0.9 * u, 4.5 * u);
        cairo_new_path(cr);
        for (int i = 0; i < 10; ++i) {
            // Ten corners 36 degrees apart, the even ones at 2.6 u and the odd ones at 1.1 u.
            // Starting at -90 degrees puts a point at the top.
            const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 1.1 * u : 2.6 * u;
            (i == 0 ? cairo_move_to : cairo_line_to)(cr, cx + r * std::cos(a), pie - 6.8 * u + r * std::sin(a));
        }
        cairo_close_path(cr);
        // Changing the source leaves the current path alone, so it can be set between the outline
        // and the fill.
        Metal(l, cx - 2.6 * u, cx + 2.6 * u, plata);
        cairo_fill(cr);
        break;
    }
    // Shape 6. DisenoNumero does not produce 7, which would be drawn as a globe as well.
    default:  // a globe held up by two arms
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 1.2 * u, pie);
        cairo_curve_to(cr, cx - 0.2 * u, pie - 2 * u, cx - 2.2 * u, pie - 4 * u, cx - 1.4 * u, pie - 5.5 * u);
        cairo_line_to(cr, cx + 1.4 * u, pie - 5.5 * u);
        cairo_curve_to(cr, cx + 2.2 * u, pie - 4 * u, cx + 0.2 * u, pie - 2 * u, cx + 1.2 * u, pie);
        cairo_close_path(cr);
        cairo_fill(cr);
        Metal(l, cx - 2.3 * u, cx + 2.3 * u, plata);
        l.Circulo(cx, pie - 7.2 * u, 2.2 * u);
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, cx, pie - 7.2 * u);
        // Turns the circle of radius u into a meridian 0.9 u by 2.2 u, as tall as the globe. The
        // restore comes before the stroke, so the line keeps an even width instead of being
        // stretched with the shape.
        cairo_scale(cr, 0.9, 2.2);
        cairo_arc(cr, 0, 0, u, 0, 2 * M_PI);
        cairo_restore(cr);
        // The equator joins the same path, so one stroke draws both lines.
        cairo_move_to(cr, cx - 2.2 * u, pie - 7.2 * u);
        cairo_line_to(cr, cx + 2.2 * u, pie - 7.2 * u);
        l.Trazo({120, 90, 30}, 0.15 * u, 0.8);
        cairo_new_path(cr);
        break;
    }
    // The ribbon tied round the foot of the trophy, its two tails hanging over the plinth.
    static constexpr SColorMundo kLazos[kNumLazos] = {{200, 30, 40}, {30, 80, 200},  {20, 150, 70},  {250, 250, 250},
                                                      {240, 200, 20}, {130, 40, 160}, {240, 120, 20}, {20, 170, 190}};
    // Taking the remainder by eight keeps bits 4 to 6 and drops the plinth's bits above them,
    // which works because the number of ribbons is a power of two.
    const int lazo = (diseno >> 4) % kNumLazos;
    const double ly = pie - 1.0 * u;
    l.Color(kLazos[lazo]);
    l.Rectangulo(cx - 1.05 * u, ly - 0.3 * u, 2.1 * u, 0.6 * u);
    for (double s : {-1.0, 1.0}) {
        // s mirrors the tail to the left and to the right. The lowest point is ly + 2.1 u, that is
        // 1.1 u below the top of a plinth 1.6 u high, so the tails end above its base.
        double cola[] = {cx + s * 0.2 * u, ly, cx + s * 1.5 * u, ly + 1.9 * u, cx + s * 0.9 * u, ly + 1.7 * u, cx + s * 0.5 * u, ly + 2.1 * u};
        l.Poligono(cola, 4);
        cairo_fill(cr);
    }
    l.Color({0, 0, 0}, 0.35);
    cairo_rectangle(cr, cx - 1.05 * u, ly - 0.3 * u, 2.1 * u, 0.6 * u);
    // The width has a floor of 0.5, so that the outline does not fade away on the small pictures:
    // at alto = 40, 0.08 u would be 0.32.
    l.Trazo({0, 0, 0}, std::max(0.5, 0.08 * u), 0.35);
    cairo_new_path(cr);
}

void DibujarEstadioMundo(CLienzoMundo& l, double x, double y, double ancho, double alto, SColorMundo local,
                         SColorMundo visitante)
{
    cairo_t* cr = l.Cr();
    const double cx = x + ancho / 2, cy = y + alto / 2;
    cairo_save(cr);
    // The stands: an oval ring in the home colour with the away end at the right, seats in rows.
    auto ovalo = [&](double rx, double ry) {
        // Leaves an oval as the current path for the caller to fill. The scale is undone before
        // that, so nothing drawn later is stretched. Both radii must be above zero, as cairo
        // cannot work with a scale of zero.
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
    };
    // The stands: an oval bowl under a dark roof line, the seats in the home colour with the away
    // end at the right, and a crowd in both colours sprinkled over them.
    l.Color({30, 34, 46});
    ovalo(ancho / 2, alto / 2);
    cairo_fill(cr);
    auto oscuro = [](SColorMundo c, double f) {
        // f has to lie between 0 and 1 for the result to fit a byte: 200 at 0.55 gives 110.
        return SColorMundo{static_cast<uint8_t>(c.r * f), static_cast<uint8_t>(c.g * f), static_cast<uint8_t>(c.b * f)};
    };
    l.Color(oscuro(local, 0.55));
    // The same margin is taken off both radii, measured by the height, so the dark rim is equally
    // wide at the ends and at the sides.
    ovalo(ancho / 2 - alto * 0.04, alto / 2 - alto * 0.04);
    cairo_fill(cr);
    cairo_save(cr);
    // From 0.3 of the width right of the centre to the right edge at 0.5. The same oval filled
    // through this clip recolours the away end without crossing its outline; a clip is widened
    // again by the restore alone.
    cairo_rectangle(cr, cx + ancho * 0.3, y, ancho * 0.2, alto);
    cairo_clip(cr);
    l.Color(oscuro(visitante, 0.55));
    ovalo(ancho / 2 - alto * 0.04, alto / 2 - alto * 0.04);
    cairo_fill(cr);
    cairo_restore(cr);
    // A fixed start gives the same crowd in each drawing of the same size. It must not be zero,
    // from which the shifts below would not get away.
    uint32_t azar = 2463534242u;
    // One try for every 12 square units: 240 by 120 makes 2400, less those that fall on the pitch.
    for (int k = 0; k < static_cast<int>(ancho * alto / 12); ++k) {
        azar ^= azar << 13;
        azar ^= azar >> 17;
        azar ^= azar << 5;
        // The angle goes from 0 to 6.282, nearly a full turn, and the distance from 0.6 to 0.999
        // of the radius. The distance and the colour are read from higher bits of the same number,
        // so one draw serves all three.
        const double a = (azar % 6283) / 1000.0, r = 0.6 + ((azar >> 13) % 400) / 1000.0;
        const double px = cx + std::cos(a) * r * (ancho / 2 - alto * 0.05), py = cy + std::sin(a) * r * (alto / 2 - alto * 0.05);
        // Leaves out a box slightly larger than the pitch, whose halves are 0.28 of the width and
        // 0.25 of the height, so that no seat touches its edge.
        if (std::abs(px - cx) < ancho * 0.29 && std::abs(py - cy) < alto * 0.26)
            continue;
        // The same limit as the clip above. The shirts have the full colour, which makes them
        // stand out from seats darkened to 0.55.
        const SColorMundo c = px > cx + ancho * 0.3 ? visitante : local;
        // About one dot in three is skin-coloured.
        l.Color((azar >> 24) % 3 == 0 ? SColorMundo{235, 200, 170} : c);
        l.Rectangulo(px, py, 1.6, 1.6);
    }
    // The pitch with its stripes and lines.
    const double pw = ancho * 0.56, ph = alto * 0.5;
    const double px = cx - pw / 2, py = cy - ph / 2;
    for (int i = 0; i < 10; ++i) {
        l.Color(i % 2 ? SColorMundo{50, 140, 60} : SColorMundo{60, 155, 70});
        // Half a unit wider than a tenth, so neighbouring stripes overlap and no line of the
        // stands shows through between them.
        l.Rectangulo(px + i * pw / 10, py, pw / 10 + 0.5, ph);
    }
    cairo_new_path(cr);
    cairo_rectangle(cr, px + 3, py + 3, pw - 6, ph - 6);
    cairo_move_to(cr, cx, py + 3);
    cairo_line_to(cr, cx, py + ph - 3);
    // Without a new sub-path cairo_arc would draw a straight line from the end of the halfway line
    // to the start of the circle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, ph * 0.16, 0, 2 * M_PI);
    // The two penalty areas, 0.56 of the pitch's height and centred on it, each sharing a side
    // with the outline 3 units inside the grass.
    cairo_rectangle(cr, px + 3, cy - ph * 0.28, pw * 0.14, ph * 0.56);
    cairo_rectangle(cr, px + pw - 3 - pw * 0.14, cy - ph * 0.28, pw * 0.14, ph * 0.56);
    // One stroke for all the markings, with a width of at least 1: a picture 400 high gets 2.
    l.Trazo({240, 245, 240}, std::max(1.0, alto / 200));
    cairo_new_path(cr);
    cairo_restore(cr);
}
