// The goal gallery: reading the goal files, the two views, the detail panel and its commands.
#include "app/galeriagoles.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <utility>

#include "app/golesmuestra.h"
#include "app/ventanaprincipal.h"
#include "app/ventanamensaje.h"
#include "core/equipo.h"
#include "core/ficherodanado.h"
#include "platform/lienzo/cadena.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/mapamensajes.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/win/busqueda.h"
#include "platform/win/cadenas.h"
#include "platform/win/ficheros.h"
#include "platform/win/ficherodatos.h"
#include "platform/win/rutas.h"
#include "simulator/repeticiongol.h"
#include "texts/tablas.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwingaleriagoles.h"

// Builds the goal gallery: it lists the .rpl files in the goles folder, checks and reads each
// one's header into an entry, and shows the entries as three photo panels or as a list with one
// detail panel. Init loads the images and entries, ConstruirVista lays out the controls for the
// current view, and Refrescar hands them entries from the scroll position on. The gallery owns the
// entries while panels and rows hold plain pointers to them, so those pointers must be renewed
// whenever an entry goes. Playing a goal stores its path and ends the modal loop, and is offered
// only while this function pointer is set.
int (*KLBWinGaleriaGoles::s_pReproducirGol)(const char* ruta) = nullptr;

const char* KLBWinGaleriaGoles::TextoFalloReproduccion(int fallo)
{
    switch (fallo) {
    case kGolSin3D: return tx_klbwingaleriagoles::TX_MSG_SIN_3D;
    case kGolSinPartido: return tx_klbwingaleriagoles::TX_MSG_SIN_PARTIDO;
    case kGolSinPistas: return tx_klbwingaleriagoles::TX_MSG_SIN_REPETICION;
    // An unreadable goal and any code without a case of its own both get the illegible text, so
    // the result is never null.
    default: return tx_klbwingaleriagoles::TX_MSG_ILEGIBLE;
    }
}

std::string KLBWinGaleriaGoles::MensajeFalloReproduccion(int fallo, const char* ruta)
{
    std::string texto = TextoFalloReproduccion(fallo);
    // The path is added only where the fault lies in the file itself; a lack of 3D or of a match
    // says nothing about the file. A null or empty path leaves the plain text.
    if ((fallo == kGolIlegible || fallo == kGolSinPistas) && ruta && *ruta) {
        texto += '\n';
        texto += RutaDelGolEnDisco(ruta);
    }
    return texto;
}

namespace {

constexpr const char* kCarpetaGaleria = "Graficos\\Galeria_Goles\\";
// The longest picture block a goal file may hold (a 112 x 84 thumbnail needs about 28 KiB).
constexpr uint32_t kMaxImagenGaleria = CRepeticionGol::kMaxImagen;
// The value the first four bytes of a picture block must give, read lowest byte first, for
// LeerDatos to try to decode the block.
constexpr uint32_t kMarcaImagenGaleria = 0x5047462D;

// The header's fields the gallery shows: offset and size of each text, and the two scores.
struct SCampoGaleria {
    CEntradaGaleria::ETextoGaleria texto;
    int offset, tam;
};
// The entry's names do not line up with the header's: kCaptura is filled from the header's
// kTextoPartido1, and the entry's kTextoPartido1 from the header's kTextoPartido3. Only
// kTextoPartido2 keeps its name on both sides, so check both columns before changing a row.
const SCampoGaleria kCamposGaleria[] = {
    {CEntradaGaleria::kNombreGol, CRepeticionGol::OffsetTexto(CRepeticionGol::kTitulo),
     CRepeticionGol::TamTexto(CRepeticionGol::kTitulo)},
    {CEntradaGaleria::kDescripcion, CRepeticionGol::OffsetTexto(CRepeticionGol::kSubtitulo),
     CRepeticionGol::TamTexto(CRepeticionGol::kSubtitulo)},
    {CEntradaGaleria::kCaptura, CRepeticionGol::OffsetTexto(CRepeticionGol::kTextoPartido1),
     CRepeticionGol::TamTexto(CRepeticionGol::kTextoPartido1)},
    {CEntradaGaleria::kTextoPartido1, CRepeticionGol::OffsetTexto(CRepeticionGol::kTextoPartido3),
     CRepeticionGol::TamTexto(CRepeticionGol::kTextoPartido3)},
    {CEntradaGaleria::kTextoPartido2, CRepeticionGol::OffsetTexto(CRepeticionGol::kTextoPartido2),
     CRepeticionGol::TamTexto(CRepeticionGol::kTextoPartido2)},
    {CEntradaGaleria::kEquipo1, CRepeticionGol::kOffEquipos + CRepeticionGol::kEqNombre, 20},
    {CEntradaGaleria::kEquipo2, CRepeticionGol::kOffEquipos + CRepeticionGol::kTamEquipo + CRepeticionGol::kEqNombre, 20},
};
constexpr int kOffGoles1Galeria = CRepeticionGol::kOffEquipos + CRepeticionGol::kEqGoles;
// The second team's record follows the first at once, so its score lies one kTamEquipo further on:
// 648 - 256 = 392 bytes.
constexpr int kOffGoles2Galeria = CRepeticionGol::kOffEquipos + CRepeticionGol::kTamEquipo + CRepeticionGol::kEqGoles;
static_assert(kOffGoles1Galeria == 256 && kOffGoles2Galeria == 648, "the gallery reads the scores where goals are saved");

// Reads four bytes, lowest first, whatever the machine's byte order or the pointer's alignment: 2C
// 01 00 00 gives 300. The caller must make sure that four bytes are there.
uint32_t PalabraGaleria(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// A text of the header, up to its first zero or the end of its field.
std::string TextoCampoGaleria(const uint8_t* cabecera, int offset, int tam)
{
    const char* p = reinterpret_cast<const char*>(cabecera + offset);
    size_t n = 0;
    // The length test comes before the byte is read, so a field filled to its last byte with no
    // zero does not run on into the next one.
    while (n < static_cast<size_t>(tam) && p[n])
        ++n;
    return std::string(p, n);
}

// Whether a goal file goes on after its header to a whole end (FinalDeGolEntero), read from the
// file's last bytes.
bool GolEnteroGaleria(const char* ruta, const CRepeticionGol& gol)
{
    std::string real;
    if (!ruta || !ResolverRuta(ruta, real))
        return false;
    // Opened as every data file is: its size from the open file, the tail read within it.
    CFicheroDatosAbierto f;
    if (!f.Abrir(real))
        return false;
    const uint64_t fin = f.Tamano();
    uint8_t cola[kColaGolEntero];
    // A file shorter than kColaGolEntero is read whole, so fin - n below cannot go under zero.
    const size_t n = static_cast<size_t>(std::min<uint64_t>(fin, kColaGolEntero));
    // pread takes its own offset and leaves the file position alone. A short read counts as a
    // failure, since the check of the ending needs exactly the last n bytes.
    if (::pread(f.Descriptor(), cola, n, static_cast<off_t>(fin - n)) != static_cast<ssize_t>(n))
        return false;
    // Where the tracks begin: the 4-byte picture length, the picture, then the header. With a
    // 1000-byte picture that is 1004 + kTamCabecera.
    const size_t pistas = 4 + gol.Imagen().size() + CRepeticionGol::kTamCabecera;
    return FinalDeGolEntero(gol.Cabecera(), pistas, fin, cola, n);
}

// Whether a regular file stands at a goal file's path: a pipe or a device in its place would hold
// the gallery's opening on the replay reader's plain open, and is left out as a damaged goal is.
bool GolEsFicheroGaleria(const char* ruta)
{
    std::string real;
    CFicheroDatosAbierto f;
    return ruta && ResolverRuta(ruta, real) && f.Abrir(real);
}

// The mask is optional: with a null alfa, rutaAlfa is not looked at, which is why callers pass an
// empty one.
void CargarConAlfaGaleria(CGFXSurface& imagen, CGFXSurface* alfa, const std::string& ruta, const std::string& rutaAlfa)
{
    imagen.Create(ruta.c_str(), 0, -1, GFXGetDepth());
    if (alfa)
        alfa->CreateAlpha(rutaAlfa.c_str());
}

}  // namespace

// Tells from its two ends whether a goal file was written to its end. From format
// kFormatoNombreEstadio on, the file closes with the stadium's name, its zero included, and then
// that length in four bytes: "Sur" ends as S u r 0 and 04 00 00 00. cola holds the file's last
// tamCola bytes, and inicioPistas is the offset just after the header.
bool FinalDeGolEntero(const uint8_t* cabecera, size_t inicioPistas, uint64_t tamFichero, const uint8_t* cola,
                      size_t tamCola)
{
    if (!cabecera || (tamCola > 0 && !cola) || tamCola > tamFichero)
        return false;
    // The header's first word is its format number, compared as signed. Below this format there is
    // no closing name to check, so at least one byte after the header is enough.
    if (static_cast<int32_t>(PalabraGaleria(cabecera)) < CRepeticionGol::kFormatoNombreEstadio)
        return tamFichero > inicioPistas;
    if (tamCola < 4)
        return false;
    const uint32_t n = PalabraGaleria(cola + tamCola - 4);
    // The order matters: once n is within kMaxNombreEstadio, n + 4 cannot overflow, and once n + 4
    // fits in the tail, which is no longer than the file, the subtraction cannot wrap. The last
    // test asks for at least one byte of tracks between the header and the name.
    if (n < 1 || n > static_cast<uint32_t>(CRepeticionGol::kMaxNombreEstadio) || n + 4 > tamCola ||
        tamFichero - 4 - n <= inicioPistas)
        return false;
    const char* nombre = reinterpret_cast<const char*>(cola + tamCola - 4 - n);
    // The closing zero must be there before the comparison below, as it stops strncmp inside the
    // tail.
    if (nombre[n - 1] != '\0')
        return false;
    const std::string campo = TextoCampoGaleria(cabecera, CRepeticionGol::OffsetTexto(CRepeticionGol::kTextoPartido2),
                                                CRepeticionGol::TamTexto(CRepeticionGol::kTextoPartido2));
    // The header's field may hold only the start of the name, so just its own length is compared:
    // a field "Estadio Mun" accepts "Estadio Municipal". An empty field accepts any name.
    return std::strncmp(nombre, campo.c_str(), campo.size()) == 0;
}

// ---- entries ---------------------------------------------------------------------------------------

int IndiceGolMuestra(const std::string& titulo, const std::string& equipo1, const std::string& equipo2)
{
    if (!titulo.empty() && titulo[0] == kMarcaGolMuestra) {
        // The digit counts from 1, so the mark followed by '3' gives index 2. A marked title of
        // another length or with a digit out of range ends here with -1 and is not compared with
        // the Spanish titles.
        const int n = titulo.size() == 2 ? titulo[1] - '1' : -1;
        return n >= 0 && n < kNumGolesMuestra ? n : -1;
    }
    for (int i = 0; i < kNumGolesMuestra; ++i) {
        const char* espanol =
            textos::principal::TextoEnIdioma(tx_klbwingaleriagoles::TX_MUESTRA_TITULO[i], textos::kIdiomaEspanol);
        // Both teams must match too, so a player's own goal that merely shares a sample's title
        // keeps its texts.
        if (espanol && titulo == espanol && equipo1 == kLadosGolesMuestra[i].equipo1 &&
            equipo2 == kLadosGolesMuestra[i].equipo2)
            return i;
    }
    return -1;
}

bool CEntradaGaleria::LeerCabecera(const char* ruta)
{
    // The simulator's reader takes the length, the picture block and the header (the tracks stay);
    // the entry then reads them as it reads any bytes.
    CRepeticionGol r;
    // The checks run left to right and stop at the first failure: the file test must come before
    // the reader opens the path, and the check of the ending needs the header and picture size
    // that the reader leaves in r.
    if (!GolEsFicheroGaleria(ruta) || !r.LeerCabecera(ruta) || !GolEnteroGaleria(ruta, r))
        return false;
    const std::vector<uint8_t>& imagen = r.Imagen();
    // Puts the file's opening together again as LeerDatos expects it: length in four bytes,
    // picture, header. A picture of 300 bytes gives 2C 01 00 00 first. This way there is a single
    // parser for both sources.
    std::vector<uint8_t> datos(4);
    const uint32_t largo = static_cast<uint32_t>(imagen.size());
    for (int i = 0; i < 4; ++i)
        datos[i] = static_cast<uint8_t>(largo >> (8 * i));
    datos.insert(datos.end(), imagen.begin(), imagen.end());
    datos.insert(datos.end(), r.Cabecera(), r.Cabecera() + kTamCabecera);
    if (!LeerDatos(datos.data(), datos.size(), ruta))
        return false;
    // The stadium's whole name, which the header's field cuts, and the clubs' (a goal of a world
    // not loaded now keeps them too).
    m_aTextos[kTextoPartido2] = std::string(r.Texto(CRepeticionGol::kTextoPartido2)).substr(0, kTamTexto - 1);
    // LeerDatos has already filled these two from the header alone; the reader's names replace
    // them, so this must stay after that call.
    m_aTextos[kEquipo1] = r.Equipo(0).substr(0, kTamTexto - 1);
    m_aTextos[kEquipo2] = r.Equipo(1).substr(0, kTamTexto - 1);
    return true;
}

// Fills the entry from a block of picture length, picture and header. Everything that can fail is
// tested before the first member is changed, so a false result leaves the entry as it was.
bool CEntradaGaleria::LeerDatos(const uint8_t* datos, size_t tam, const char* ruta)
{
    if (!datos || tam < 4)
        return false;
    const uint32_t largo = PalabraGaleria(datos);
    // tam is at least 4 here, so tam - 4 cannot wrap, and largo is limited before the header's
    // size is added to it. Extra bytes after the header are accepted.
    if (largo > kMaxImagenGaleria || tam - 4 < static_cast<size_t>(largo) + kTamCabecera)
        return false;
    const uint8_t* imagen = datos + 4;
    CGFXSurface leida;
    // A block that is too short or lacks the mark is not an error: the entry is read without a
    // picture and the panel draws none.
    if (largo >= 4 && PalabraGaleria(imagen) == kMarcaImagenGaleria) {
        // A picture of the engine's kind must fit its block.
        if (!leida.LoadPGF(imagen, largo))
            return false;
    }
    std::memcpy(m_aCabecera, datos + 4 + largo, kTamCabecera);
    // The old picture goes first, so an entry read again from a block without one does not keep
    // the last goal's photo. A decoded picture is then copied into a surface of 32 bits.
    m_Imagen.Destroy();
    if (!leida.IsEmpty() && m_Imagen.Create(leida.Width(), leida.Height(), 32))
        m_Imagen.DrawBitmap(leida, 0, 0);
    for (const SCampoGaleria& c : kCamposGaleria)
        m_aTextos[c.texto] = TextoCampoGaleria(m_aCabecera, c.offset, c.tam);
    // A sample goal of the world's tools shows its texts in the player's language; a goal the
    // player saved keeps the texts it was saved with.
    if (const int muestra = IndiceGolMuestra(m_aTextos[kNombreGol], m_aTextos[kEquipo1], m_aTextos[kEquipo2]);
        muestra >= 0) {
        namespace t = tx_klbwingaleriagoles;
        // Four texts change with the language. The sample was looked up before this with the raw
        // header texts, and it has to be, because its title and team names are what identify it.
        m_aTextos[kNombreGol] = t::TX_MUESTRA_TITULO[muestra];
        m_aTextos[kDescripcion] = t::TX_MUESTRA_DESCRIPCION[muestra];
        m_aTextos[kCaptura] = t::TX_MUESTRA_COMPETICION[muestra];
        m_aTextos[kTextoPartido1] = t::TX_MUESTRA_RONDA[muestra];
    }
    // The file holds 20 characters of a team's name: the loaded world's club gives it whole.
    m_aTextos[kEquipo1] = CRepeticionGol::NombreEquipo(m_aCabecera, 0).substr(0, kTamTexto - 1);
    m_aTextos[kEquipo2] = CRepeticionGol::NombreEquipo(m_aCabecera, 1).substr(0, kTamTexto - 1);
    CStrBase goles;
    m_aTextos[kGoles1] = goles.FormatNumber(static_cast<int32_t>(PalabraGaleria(m_aCabecera + kOffGoles1Galeria)));
    m_aTextos[kGoles2] = goles.FormatNumber(static_cast<int32_t>(PalabraGaleria(m_aCabecera + kOffGoles2Galeria)));
    // The path is kept as given, up to kTamTexto - 1 characters. It is what playing, deleting and
    // showing the file later work from; a null path leaves it empty.
    m_aTextos[kRuta] = ruta ? std::string(ruta).substr(0, kTamTexto - 1) : std::string();
    return true;
}

// Replaces the contents of nombres with the names of the .rpl files. The folder is joined to the
// pattern as it stands, so it must end in its separator: "goles\" searches "goles\*.rpl". A null
// folder searches for "*.rpl" alone, and directories that match are skipped.
void ListarRepeticiones(const char* carpeta, std::vector<std::string>& nombres)
{
    nombres.clear();
    char patron[300];
    std::snprintf(patron, sizeof patron, "%s*.rpl", carpeta ? carpeta : "");
    for (const SFicheroEncontrado& f : BuscarFicheros(patron))
        if (!f.carpeta)
            nombres.push_back(f.nombre);
}

// ---- the detail panel ------------------------------------------------------------------------------

const GFXW_MSGMAP_ENTRY kMapaPanelGol[] = {
    GFXW_CLICK(CPanelGol::kIdReproducir, CPanelGol::Reproducir),
    GFXW_CLICK(CPanelGol::kIdBorrar, CPanelGol::Borrar),
    GFXW_CLICK(CPanelGol::kIdFichero, CPanelGol::MostrarFichero),
    {0, 0, 0, nullptr},
};
// kMapaPanelGol takes the clicks of the three buttons; the link to CGFXDialog's map serves the
// messages it does not list.
const GFXW_MSGMAP CPanelGol::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaPanelGol};

CPanelGol::~CPanelGol()
{
    for (CBotonImagen& b : m_aBotones)
        b.Close();
    Close();
}

// Called again each time a view is built: a panel that already exists is only moved and emptied,
// and its images and buttons stay. A new one starts empty as well, so the caller has to follow
// with Poner. Returns 0 if the window cannot be created.
int CPanelGol::Crear(KLBWinGaleriaGoles* galeria, const CRectangulo& rc)
{
    m_pGaleria = galeria;
    if (IsCreated()) {
        Move(rc);
        Poner(nullptr);
        return 1;
    }
    const int creado = Create(galeria, rc, "", 0x800, 0, CColor(255, 255, 255));
    if (!creado)
        return 0;
    const std::string otros = "Graficos\\botones\\Otros\\";
    m_Mascara.CreateAlpha((otros + "bot_ne_alpha.bmp").c_str());
    const struct {
        uint32_t id;
        int x, y;
        const char* nombre;
    } botones[] = {{kIdBorrar, 415, 37, "bot_ne_salir"}, {kIdReproducir, 447, 63, "bot_ne_play"},
                   {kIdFichero, 415, 89, "bot_ne_grabar"}};
    for (int i = 0; i < 3; ++i) {
        const auto& b = botones[i];
        m_aImagenes[i][0].Create((otros + b.nombre + ".bmp").c_str(), 0, -1, GFXGetDepth());
        m_aImagenes[i][1].Create((otros + b.nombre + "_on.bmp").c_str(), 0, -1, GFXGetDepth());
        // The button's slot comes from its id and not from its place in the table: kIdReproducir
        // is second in the table but takes slot 0, which Poner relies on. The images do go by
        // table order, so i and the slot differ.
        CBotonImagen& boton = m_aBotones[b.id - kIdReproducir];
        boton.Crear(this, CRectangulo(CPunto(b.x, b.y), CTamano(20, 20)), "", 0x800, b.id);
        CGFXSurface* mascara = m_Mascara.IsEmpty() ? nullptr : &m_Mascara;
        boton.SetImage(&m_aImagenes[i][0], mascara, 0);
        boton.SetImage(&m_aImagenes[i][1], mascara, 2);
    }
    Poner(nullptr);
    return creado;
}

// Null empties the panel and disables its buttons. The panel does not own the entry, so the
// gallery must call this with null before it destroys one that is on show.
void CPanelGol::Poner(CEntradaGaleria* entrada)
{
    m_pEntrada = entrada;
    for (uint32_t id : {kIdBorrar, kIdFichero})
        m_aBotones[id - kIdReproducir].Enable(entrada != nullptr);
    // Slot 0 is the play button, which also needs a player function to be installed; the other two
    // need only an entry.
    m_aBotones[0].Enable(entrada != nullptr && KLBWinGaleriaGoles::s_pReproducirGol != nullptr);
    Invalidate();
}

// Tries the faces from largest to smallest and takes the first whose text width fits. If none
// does, it returns the smallest, so the text may still be cut. The result is a constant string
// that nobody frees.
const char* FuenteQueCabe(const char* texto, int ancho)
{
    static const char* const kCaras[] = {"helncb12", "helncb11", "helncb10", "helncb9", "helncb8"};
    for (const char* c : kCaras)
        if (GFXGetFontInfo(c)->TextWidth(texto ? texto : "") <= ancho)
            return c;
    return kCaras[4];
}

// Breaks a text at its spaces into lines no wider than ancho. If "uno dos" fits but "uno dos tres"
// does not, the lines are "uno dos" and "tres". Runs of spaces count as one, and a null or blank
// text gives no lines.
std::vector<std::string> LineasQueCaben(const char* texto, const char* fuente, int ancho)
{
    std::vector<std::string> lineas;
    const CGFXFontInfo* f = GFXGetFontInfo(fuente);
    std::string linea, palabra;
    const std::string t = texto ? texto : "";
    // i goes one past the last character on purpose: that extra turn acts as a closing space and
    // places the last word.
    for (size_t i = 0; i <= t.size(); ++i) {
        if (i < t.size() && t[i] != ' ') {
            palabra += t[i];
            continue;
        }
        if (palabra.empty())
            continue;
        const std::string junta = linea.empty() ? palabra : linea + ' ' + palabra;
        // The first word of a line is taken without measuring, so a word wider than ancho gets a
        // line to itself instead of looping or being lost. With no font information, everything
        // goes on one line.
        if (linea.empty() || !f || f->TextWidth(junta.c_str()) <= ancho) {
            linea = junta;
        } else {
            lineas.push_back(linea);
            linea = palabra;
        }
        palabra.clear();
    }
    if (!linea.empty())
        lineas.push_back(linea);
    return lineas;
}

void CPanelGol::PaintWindow(CGFXDrawContext& dc)
{
    if (!m_pGaleria)
        return;
    if (!m_pGaleria->ImagenPanel().IsEmpty())
        dc.DrawBitmap(m_pGaleria->ImagenPanel(), 0, 0);
    else
        dc.FillRect(CliRect(), CColor(30, 50, 90));
    const CEntradaGaleria* e = m_pEntrada;
    if (!e) {
        // An empty gallery says so in its first panel, and how a goal comes to be kept here.
        if (m_pGaleria->NumEntradas() == 0 && this == &m_pGaleria->Panel(0))
            PintarGaleriaVacia(dc);
        return;
    }
    const CGFXSurface& foto = e->Imagen();
    const CGFXSurface& marco = m_pGaleria->MascaraMarco();
    if (!foto.IsEmpty()) {
        if (!marco.IsEmpty()) {
            const CRectangulo destino(CPunto(8, 30), marco.Size());
            // The frame's mask shows the photo's middle: a photo 112 wide under a mask 100 wide is
            // read from x = (112 - 100) / 2 = 6. Vertically it starts at the top.
            dc.DrawMix(foto, marco, destino, CPunto((foto.Width() - marco.Width()) / 2, 0));
        } else {
            dc.DrawBitmap(foto, 8, 30);
        }
    }
    dc.SetColorFG(CColor(255, 255, 255));
    dc.SetFont("helneb9");
    dc.Text(CRectangulo(177, 79, 342, 92), e->Texto(CEntradaGaleria::kCaptura));
    // Each name in the largest face it fits.
    auto texto12 = [&dc](const CRectangulo& r, const char* t, int alinear) {
        dc.SetFont(FuenteQueCabe(t, r.Width()));
        dc.Text(r, t, alinear);
    };
    // The names take the panel's width either side of the score (up to the buttons on the right):
    // a whole club name of 23 characters ran past the narrower boxes even in the smallest face.
    const CRectangulo equipo1(111, 55, 229, 68);
    texto12(equipo1, e->Texto(CEntradaGaleria::kEquipo1), -1);
    dc.SetFont("helncb12");
    char texto[600];
    std::snprintf(texto, sizeof texto, "%s - %s ", e->Texto(CEntradaGaleria::kGoles1),
                  e->Texto(CEntradaGaleria::kGoles2));
    dc.Text(CRectangulo(231, 55, 286, 68), texto);
    texto12(CRectangulo(288, 55, 424, 68), e->Texto(CEntradaGaleria::kEquipo2), -1);
    dc.SetColorFG(CColor(0, 0, 0));
    // The typed texts from their left edge, so that one too long even for the smallest face loses
    // its end rather than both ends.
    texto12(CRectangulo(CPunto(111, 30), CTamano(144, 13)), e->Texto(CEntradaGaleria::kNombreGol), GFX_TXT_IZQUIERDA);
    texto12(CRectangulo(CPunto(260, 30), CTamano(116, 13)), e->Texto(CEntradaGaleria::kDescripcion), GFX_TXT_IZQUIERDA);
    dc.SetFont("helncb12");
    const char* t1 = e->Texto(CEntradaGaleria::kTextoPartido1);
    const char* t2 = e->Texto(CEntradaGaleria::kTextoPartido2);
    // The dash appears only when both texts have something: "Final" and "Estadio Sur" give "Final
    // - Estadio Sur". The spaces around it stay in either case.
    std::snprintf(texto, sizeof texto, "%s %s %s", t1, *t1 && *t2 ? "-" : "", t2);
    texto12(CRectangulo(CPunto(150, 103), CTamano(220, 13)), texto, -1);
}

void CPanelGol::Reproducir(CRORIridow*)
{
    // The function pointer is tested again here, so a click that arrives while it is null does
    // nothing. The panel plays nothing itself: Elegir keeps the path and closes the gallery.
    if (m_pEntrada && m_pGaleria && KLBWinGaleriaGoles::s_pReproducirGol)
        m_pGaleria->Elegir(*m_pEntrada);
}

void CPanelGol::Borrar(CRORIridow*)
{
    if (!m_pEntrada || !m_pGaleria)
        return;
    std::string texto = tx_klbwingaleriagoles::TX_MSG_BORRAR;
    texto += m_pEntrada->Texto(CEntradaGaleria::kRuta);
    texto += "?";
    // Only result 2 goes on to delete; any other answer leaves the file and the list untouched.
    if (MensajePersonaje(tx_klbwingaleriagoles::TX_BORRANDO, texto.c_str(), 6, 0, 0) != 2)
        return;
    // This call destroys the entry and empties the panel, so m_pEntrada is null afterwards and
    // nothing from the old entry may be used.
    m_pGaleria->EliminarEntrada(m_pEntrada);
}

std::string RutaDelGolEnDisco(const char* ruta)
{
    // Where the user finds the file: its whole path on this machine, as a file manager or a
    // terminal shows it; the path inside the game folder when it cannot be resolved.
    std::string real;
    if (!ruta || !ResolverRuta(ruta, real))
        return RutaParaUsuario(ruta);
    std::error_code error;
    // The error_code form reports a failure instead of throwing; the resolved path is then used as
    // it is. Otherwise the absolute path is tidied as text: /juego/./goles/a.rpl becomes
    // /juego/goles/a.rpl.
    const std::filesystem::path absoluta = std::filesystem::absolute(real, error);
    return Utf8AAnsi((error ? std::filesystem::path(real) : absoluta.lexically_normal()).string().c_str());
}

// Copies nothing, whatever its caption constant says: it shows a message with the place of the
// file on disk, and the user does the rest.
void CPanelGol::MostrarFichero(CRORIridow*)
{
    if (!m_pEntrada)
        return;
    std::string texto = tx_klbwingaleriagoles::TX_MSG_COPIAR;
    texto += RutaDelGolEnDisco(m_pEntrada->Texto(CEntradaGaleria::kRuta));
    MensajePersonaje(tx_klbwingaleriagoles::TX_COPIANDO, texto.c_str(), GFXBitTipoMensaje(GFX_MB_ACEPTAR), 0, 0);
}

// ---- list rows ---------------------------------------------------------------------------------------

void CPanelGol::PintarGaleriaVacia(CGFXDrawContext& dc)
{
    // On the panel's dark screen area, clear of its buttons on the right.
    const CRectangulo area = AreaGaleriaVacia();
    const char* fuente = "helneb11";
    const std::vector<std::string> lineas = LineasQueCaben(tx_klbwingaleriagoles::TX_GALERIAVACIA, fuente,
                                                           area.Width());
    const int alto = 15;
    // Centres the block of lines vertically: 3 lines of 15 in an area 85 high start (85 - 45) / 2
    // = 20 below its top. Text taller than the area starts at the top, never above it.
    int y = area.top + std::max(0, (area.Height() - alto * static_cast<int>(lineas.size())) / 2);
    // A dark plate over the panel's light bars, so that the words read in white all along.
    dc.FillRect(CRectangulo(area.left - 4, area.top - 2, area.right + 4, area.bottom + 2), CColor(20, 34, 68));
    dc.SetFont(fuente);
    dc.SetColorFG(CColor(255, 255, 255));
    for (const std::string& l : lineas) {
        dc.Text(CRectangulo(CPunto(area.left, y), CTamano(area.Width(), alto)), l.c_str(), GFX_TXT_IZQUIERDA);
        y += alto;
    }
}

// Draws the row's bar for its state and then the entry's title and description. Image 0 is the
// plain bar, 2 the lit one and 4 the disabled one; a row without an entry shows only its bar.
void CFilaGol::PaintWindow(CGFXDrawContext& dc)
{
    const uint32_t estado = GetState();
    int imagen = 0;
    if (!IsEnabled())
        imagen = 4;
    else if ((estado & GFX_BOTON_ENCIMA) || (((estado & GFX_BOTON_MARCADO) != 0) != ((estado & GFX_BOTON_PULSADO) != 0)))
        imagen = 2;
    // The last argument is the strength of the drawing: 256 for the lit bar, 192 for the plain one
    // and 100 for a disabled row. Without a mask, the lit bar is drawn by the plain call, which
    // takes no strength.
    if (CGFXSurface* s = GetImage(imagen)) {
        if (CGFXSurface* m = GetImageMask(imagen))
            dc.DrawMix(*s, *m, 0, 0, imagen == 0 ? 192 : imagen == 4 ? 100 : 256);
        else if (imagen == 2)
            dc.DrawBitmap(*s, 0, 0);
        else
            dc.DrawBitmapEx(*s, 0, 0, 0, 0, 0, imagen == 4 ? 100 : 192);
    }
    const CEntradaGaleria* e = Entrada();
    if (!e)
        return;
    dc.SetColorFG(CColor(0, 0, 0));
    // Each column's text in the largest face it fits, as the panels have them: a description of
    // two long club names ran past its column in the usual face and lost its end.
    const std::pair<CRectangulo, const char*> columnas[] = {
        {CRectangulo(2, 2, 236, 15), e->Texto(CEntradaGaleria::kNombreGol)},
        {CRectangulo(CPunto(244, 2), CTamano(230, 13)), e->Texto(CEntradaGaleria::kDescripcion)},
    };
    for (const auto& [columna, texto] : columnas) {
        dc.SetFont(FuenteQueCabe(texto, columna.Width()));
        dc.Text(columna, texto);
    }
}

// ---- the screen ----------------------------------------------------------------------------------------

const GFXW_MSGMAP_ENTRY kMapaGaleriaGoles[] = {
    GFXW_CLICK(KLBWinGaleriaGoles::kIdLista, KLBWinGaleriaGoles::VerLista),
    GFXW_CLICK(KLBWinGaleriaGoles::kIdFotos, KLBWinGaleriaGoles::VerFotos),
    GFXW_CLICKS(KLBWinGaleriaGoles::kIdFila, KLBWinGaleriaGoles::kIdFila + 14, KLBWinGaleriaGoles::PulsarFila),
    GFXW_SCROLL(KLBWinGaleriaGoles::kIdScroll, KLBWinGaleriaGoles::MoverScroll),
    {0, 0, 0, nullptr},
};
const GFXW_MSGMAP KLBWinGaleriaGoles::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaGaleriaGoles};

KLBWinGaleriaGoles::KLBWinGaleriaGoles() = default;

// The child controls are closed here, while the gallery and its surfaces still exist, before the
// members themselves are destroyed.
KLBWinGaleriaGoles::~KLBWinGaleriaGoles()
{
    m_Scroll.Close();
    for (CFilaGol& f : m_aFilas)
        f.Close();
    for (CPanelGol& p : m_aPaneles)
        p.Close();
    m_BotonLista.Close();
    m_BotonFotos.Close();
    m_CabeceraEquipo.Close();
    m_Fecha.Close();
}

// Builds the screen once, in an order that matters: images first, since buttons and rows are set
// up with them, then the entries, and the view last, because its scroll bar depends on how many
// entries there are. Returns 0 if the dialog cannot be created.
int KLBWinGaleriaGoles::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    if (!CrearDialogo(padre, kIdPantalla, equipo))
        return 0;
    Titulo().PonerTexto(tx_klbwingaleriagoles::TX_GALERIA);
    // Opened from the start menu there is no team; with one, its header and the date.
    if (equipo) {
        m_CabeceraEquipo.Crear(this, equipo->m_nId);
        CrearCabeceraFecha(&m_Fecha, this);
    }
    const std::string general = "Graficos\\botones\\General\\";
    CargarConAlfaGaleria(m_Bot02Off, &m_Bot02OffAlfa, general + "bot02_off.bmp", general + "bot02_off_alpha.bmp");
    CargarConAlfaGaleria(m_Bot02On, &m_Bot02OnAlfa, general + "bot02_on.bmp", general + "bot02_on_alpha.bmp");
    const std::string g = kCarpetaGaleria;
    CargarConAlfaGaleria(m_ImagenPanel, &m_MascaraPanel, g + "ventana.bmp", g + "ventana_alpha.bmp");
    m_MascaraMarco.CreateAlpha((g + "rejilla_monitor_imagen_alpha.bmp").c_str());
    // The first index is the bar's place (0 top, 1 middle, 2 bottom) and the second is off or lit.
    // Only the ends have masks, so m_aFilaAlfa holds the top one at 0 and the bottom one at 1.
    CargarConAlfaGaleria(m_aFilaImg[0][0], &m_aFilaAlfa[0], g + "barra_top.bmp", g + "barra_top_alpha.bmp");
    CargarConAlfaGaleria(m_aFilaImg[0][1], nullptr, g + "barra_top_on.bmp", "");
    CargarConAlfaGaleria(m_aFilaImg[1][0], nullptr, g + "barra_med.bmp", "");
    CargarConAlfaGaleria(m_aFilaImg[1][1], nullptr, g + "barra_med_on.bmp", "");
    CargarConAlfaGaleria(m_aFilaImg[2][0], &m_aFilaAlfa[1], g + "barra_down.bmp", g + "barra_down_alpha.bmp");
    CargarConAlfaGaleria(m_aFilaImg[2][1], nullptr, g + "barra_down_on.bmp", "");

    const struct {
        CBotonImagen* boton;
        uint32_t id, estilo;
        int x;
        const char* texto;
    } modos[] = {{&m_BotonFotos, kIdFotos, 0x30800, 269, tx_MIXED::TX_FOTOS},
                 {&m_BotonLista, kIdLista, 0x20800, 128, tx_klbwingaleriagoles::TX_LISTA}};
    for (const auto& m : modos) {
        m.boton->Crear(this, EnImagen(CRectangulo(CPunto(m.x, 547), CTamano(103, 34)), m_Bot02Off), m.texto, m.estilo,
                       m.id, CColor(255, 255, 255));
        m.boton->SetImage(&m_Bot02Off, m_Bot02OffAlfa.IsEmpty() ? nullptr : &m_Bot02OffAlfa, 0);
        m.boton->SetImage(&m_Bot02On, m_Bot02OnAlfa.IsEmpty() ? nullptr : &m_Bot02OnAlfa, 2);
    }
    m_BotonFotos.SetCheck(1, false);
    m_pszAyuda = "ayuda\\view_replays.html";

    SetCursor("Wait");
    std::vector<std::string> nombres;
    ListarRepeticiones("goles\\", nombres);
    for (const std::string& n : nombres) {
        // The entry joins the list only once its header has been read; otherwise the unique_ptr
        // frees it at the end of this turn and the file is noted as damaged. The notices are shown
        // later, from ModalIdle.
        std::unique_ptr<CEntradaGaleria> e(NuevoObjeto<CEntradaGaleria>());
        const std::string ruta = "goles\\" + n;
        if (e->LeerCabecera(ruta.c_str()))
            m_aEntradas.push_back(std::move(e));
        else
            AvisarFicheroDanado(ruta.c_str(), kDanadoSinContenido);  // left out of the gallery, the file kept
    }
    ConstruirVista();
    SetCursor("");
    return 1;
}

bool KLBWinGaleriaGoles::ModalIdle()
{
    if (!m_bAvisosDichos) {
        // Set before the notices are shown, so that another idle turn arriving meanwhile does not
        // start them again. Waiting for the first idle turn means Init has finished and the
        // gallery is already built.
        m_bAvisosDichos = true;
        if (CGFXKlbMainWnd* principal = CGFXKlbMainWnd::Principal())
            principal->MostrarAvisosFicheros();
    }
    return CKlbGFXDialog::ModalIdle();
}

// Lays out the controls for m_eModo and goes back to the first entry. It runs at the start, on
// each change of view and after a deletion, so it has to cope with controls that already exist.
void KLBWinGaleriaGoles::ConstruirVista()
{
    char fondo[96];
    std::snprintf(fondo, sizeof fondo, "%s%s", kCarpetaGaleria,
                  m_eModo == kModoFotos ? "fondo_fotos.jpg" : "fondo_lista.jpg");
    m_Fondo.Create(fondo, 0, -1, GFXGetDepth());
    // Closed in every case and created again only if the entries overflow the view. Refrescar
    // takes a missing bar as position 0.
    m_Scroll.Close();
    const int n = NumEntradas();
    if (m_eModo == kModoFotos) {
        for (CFilaGol& f : m_aFilas)
            f.Close();
        const CRectangulo sitios[kNumPaneles] = {CRectangulo(12, 85, 505, 231), CRectangulo(12, 237, 505, 383),
                                                 CRectangulo(12, 389, 505, 535)};
        for (int i = 0; i < kNumPaneles; ++i)
            m_aPaneles[i].Crear(this, sitios[i]);
        if (n >= 4) {
            m_Scroll.Crear(this, CRectangulo(510, 85, 524, 541), kIdScroll);
            m_Scroll.SetRangeStep(n, 3, 1, 3, true);
            m_Scroll.SetPos(0, false);
        }
    } else {
        if (!m_Fondo.IsEmpty()) {
            // The heading is drawn into the background surface itself, so it shows with every
            // repaint. The surface was loaded afresh above, so the words are not drawn over an
            // earlier copy.
            CGFXDrawContext dc(m_Fondo);
            dc.SetFont("helneb9");
            dc.SetColorFG(CColor(255, 255, 255));
            dc.Text(CRectangulo(CPunto(165, 45), CTamano(198, 13)), tx_klbwingaleriagoles::TX_SELGOL);
        }
        // In the list, panel 0 becomes the detail panel and moves to the lowest of the three photo
        // places; the photo view moves it back to the top.
        m_aPaneles[0].Crear(this, CRectangulo(12, 389, 505, 535));
        m_aPaneles[1].Close();
        m_aPaneles[2].Close();
        for (int i = 0; i < kNumFilas; ++i) {
            CFilaGol& f = m_aFilas[i];
            if (!f.IsCreated()) {
                f.Create(this, CRectangulo(CPunto(19, 123 + 18 * i), CTamano(483, 17)), "",
                         i == 0 ? 0x270000 : 0x260000, kIdFila + static_cast<uint32_t>(i));
                const int tipo = i == 0 ? 0 : i == kNumFilas - 1 ? 2 : 1;
                // The middle bars have no mask. For the ends, tipo / 2 turns 0 into slot 0 and 2
                // into slot 1, and a mask that did not load is passed as null.
                CGFXSurface* alfa = tipo == 1 || m_aFilaAlfa[tipo / 2].IsEmpty() ? nullptr : &m_aFilaAlfa[tipo / 2];
                f.SetImage(&m_aFilaImg[tipo][0], alfa, 0);
                f.SetImage(&m_aFilaImg[tipo][1], alfa, 2);
                // A disabled row uses the plain image again; CFilaGol::PaintWindow makes it
                // fainter.
                f.SetImage(&m_aFilaImg[tipo][0], alfa, 4);
            }
        }
        if (n >= 15) {
            m_Scroll.Crear(this, CRectangulo(509, 120, 523, 378), kIdScroll);
            m_Scroll.SetRangeStep(n, 14, 1, 14, true);
            m_Scroll.SetPos(0, false);
        }
        m_nFilaSeleccionada = -1;
    }
    Refrescar();
    Invalidate();
}

// Shares the entries out from the scroll position. With 5 goals and position 3 in the photo view,
// the panels get entries 3 and 4 and the third is emptied. In the list, the selection and the
// detail panel are cleared too.
void KLBWinGaleriaGoles::Refrescar()
{
    const int f = m_Scroll.IsCreated() ? m_Scroll.GetPos() : 0;
    const int n = NumEntradas();
    if (m_eModo == kModoFotos) {
        for (int i = 0; i < kNumPaneles; ++i)
            m_aPaneles[i].Poner(f + i < n ? m_aEntradas[static_cast<size_t>(f + i)].get() : nullptr);
        return;
    }
    // After scrolling, the same row stands for another goal, so its mark cannot stay.
    if (m_nFilaSeleccionada >= 0)
        m_aFilas[m_nFilaSeleccionada].SetCheck(0, false);
    m_nFilaSeleccionada = -1;
    for (int i = 0; i < kNumFilas; ++i) {
        const bool hay = f + i < n;
        m_aFilas[i].SetDataPtr(hay ? m_aEntradas[static_cast<size_t>(f + i)].get() : nullptr);
        // Rows past the last entry are disabled and hold null, which keeps them from being chosen.
        m_aFilas[i].Enable(hay, false);
        m_aFilas[i].Invalidate();
    }
    m_aPaneles[0].Poner(nullptr);
}

void KLBWinGaleriaGoles::VerLista(CRORIridow*)
{
    m_eModo = kModoLista;
    // Both checks are set outright, so the two buttons act as a pair: clicking the view already in
    // use leaves it marked instead of switching it off.
    m_BotonLista.SetCheck(1);
    m_BotonFotos.SetCheck(0);
    ConstruirVista();
}

void KLBWinGaleriaGoles::VerFotos(CRORIridow*)
{
    m_eModo = kModoFotos;
    m_BotonFotos.SetCheck(1);
    m_BotonLista.SetCheck(0);
    ConstruirVista();
}

void KLBWinGaleriaGoles::PulsarFila(CRORIridow* control)
{
    int fila = -1;
    // Every row's click arrives here, so the row is found by comparing addresses. A control that
    // is none of the rows leaves -1 and is ignored.
    for (int i = 0; i < kNumFilas; ++i)
        if (control == &m_aFilas[i])
            fila = i;
    if (fila < 0 || m_eModo != kModoLista)
        return;
    // A second click on the chosen row drops the selection and empties the detail panel.
    if (fila == m_nFilaSeleccionada) {
        m_aFilas[fila].SetCheck(0);
        m_nFilaSeleccionada = -1;
        m_aPaneles[0].Poner(nullptr);
        return;
    }
    if (m_nFilaSeleccionada >= 0)
        m_aFilas[m_nFilaSeleccionada].SetCheck(0);
    m_nFilaSeleccionada = fila;
    m_aFilas[fila].SetCheck(1);
    m_aPaneles[0].Poner(m_aFilas[fila].Entrada());
}

void KLBWinGaleriaGoles::MoverScroll(CRORIridow*)
{
    Refrescar();
}

void KLBWinGaleriaGoles::Elegir(const CEntradaGaleria& entrada)
{
    // The path is copied, cut to the buffer if need be, before the loop ends. The result 0 does
    // not say which goal was chosen; m_szRuta does.
    std::snprintf(m_szRuta, sizeof m_szRuta, "%s", entrada.Texto(CEntradaGaleria::kRuta));
    EndModal(0);
}

void KLBWinGaleriaGoles::EliminarEntrada(CEntradaGaleria* entrada)
{
    // Only a file the gallery listed is deleted.
    for (size_t i = 0; i < m_aEntradas.size(); ++i) {
        if (m_aEntradas[i].get() != entrada)
            continue;
        SetCursor("Wait");
        DeleteFileA(entrada->Texto(CEntradaGaleria::kRuta));
        // Panels showing this entry are emptied before the erase below destroys it. The rows get
        // fresh pointers from the Refrescar inside ConstruirVista.
        for (CPanelGol& p : m_aPaneles)
            if (p.Entrada() == entrada)
                p.Poner(nullptr);
        m_aEntradas.erase(m_aEntradas.begin() + static_cast<std::ptrdiff_t>(i));
        ConstruirVista();
        SetCursor("");
        // Must leave the loop here: entrada no longer points to a live entry, and the erase has
        // shifted the later ones down by one.
        return;
    }
}

// Only constructs the screen; its windows and entries come with Init.
CKlbGFXDialog* CrearPantallaGaleriaGoles()
{
    return NuevoObjeto<KLBWinGaleriaGoles>();
}
