// Flags of the country table: both pictures loaded on first use, country 0's pictures for missing ones.
#include <gtest/gtest.h>

#include "core/paises.h"
#include "paises_carpeta.h"
#include "platform/lienzo/gfx/superficie.h"
#include "tools/worldtext/textosmundo.h"

namespace {

// A 24-bit BMP file of the given size, every pixel one colour.
std::string Bmp(int ancho, int alto)
{
    const int fila = (ancho * 3 + 3) / 4 * 4;
    const uint32_t datos = static_cast<uint32_t>(fila * alto);
    std::string b = "BM" + U32(54 + datos) + U32(0) + U32(54);
    b += U32(40) + U32(static_cast<uint32_t>(ancho)) + U32(static_cast<uint32_t>(alto)) + U16(1) + U16(24) + U32(0) +
         U32(datos) + U32(2835) + U32(2835) + U32(0) + U32(0);
    for (int y = 0; y < alto; ++y) {
        for (int x = 0; x < ancho; ++x)
            b += std::string("\x20\x40\x80", 3);
        b += std::string(static_cast<std::size_t>(fila - ancho * 3), '\0');
    }
    return b;
}

class Banderas : public CarpetaPaises {
protected:
    void SetUp() override
    {
        CarpetaPaises::SetUp();
        ASSERT_TRUE(EscribirTextosMundo());
        // Country 0 has both pictures, country 22 only the big one; sizes tell them apart.
        CrearFichero("dbdat/banderas/ba960000.bmp", Bmp(4, 3));
        CrearFichero("dbdat/miniband/ba960000.bmp", Bmp(2, 1));
        CrearFichero("dbdat/banderas/ba960022.bmp", Bmp(8, 5));
        m_Paises.Cargar();
    }

    static std::pair<int, int> Tamano(const CGFXSurface* s) { return {s->Width(), s->Height()}; }

    CListaPaises m_Paises;
};

TEST_F(Banderas, OwnPictureOrCountryZerosInstead)
{
    CGFXSurface* grande = m_Paises.GetBandera(22);
    ASSERT_NE(grande, nullptr);
    EXPECT_EQ(Tamano(grande), std::make_pair(8, 5));
    EXPECT_EQ(grande->Depth(), 32);
    CGFXSurface* mini = m_Paises.GetBanderaMini(22);
    ASSERT_NE(mini, nullptr);
    EXPECT_EQ(Tamano(mini), std::make_pair(2, 1));  // the small one falls back to country 0
    // Loaded once: the same pictures again.
    EXPECT_EQ(m_Paises.GetBandera(22), grande);
    EXPECT_EQ(m_Paises.GetBanderaMini(22), mini);

    for (int pais : {30, 0, 300}) {  // 300: beyond the names, the arrays grow
        CGFXSurface* s = m_Paises.GetBanderaMini(pais);
        ASSERT_NE(s, nullptr) << pais;
        EXPECT_EQ(Tamano(s), std::make_pair(2, 1)) << pais;
        EXPECT_EQ(Tamano(m_Paises.GetBandera(pais)), std::make_pair(4, 3)) << pais;
    }
    EXPECT_EQ(m_Paises.GetBandera(-1), nullptr);
    EXPECT_EQ(m_Paises.GetBanderaMini(-5), nullptr);
}

TEST_F(Banderas, NoPictureAtAllGivesAnEmptyPicture)
{
    std::filesystem::remove_all(Real("dbdat/banderas"));
    std::filesystem::remove_all(Real("dbdat/miniband"));
    CGFXSurface* s = m_Paises.GetBandera(22);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->IsEmpty());
    // Released with the table, pictures and all (the sanitizer build checks for leaks).
    m_Paises.Liberar();
    EXPECT_EQ(m_Paises.GetNumPaises(), 0);
}

}  // namespace
