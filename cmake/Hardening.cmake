# Velmora reads what other programs write (titles, desktop entries, databases, frames from the network) and runs for
# years, so every build of it has the protections that Debian builds what it ships with, not only the package's.
include(CheckCompilerFlag)
include(CheckLinkerFlag)
include(CheckPIESupported)

check_pie_supported()

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)

# Each of these exists for some processors only; where one does not, the compiler refuses it.
foreach(flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "VELMORA_HAS${flag}" known)
    check_compiler_flag(CXX ${flag} ${known})
    if(${known})
        add_compile_options(${flag})
    endif()
endforeach()

check_linker_flag(CXX LINKER:-z,relro,-z,now VELMORA_HAS_BINDNOW)
if(VELMORA_HAS_BINDNOW)
    add_link_options(LINKER:-z,relro,-z,now)
endif()

# The sanitizers that watch memory replace the C library's checked functions with their own, and catch more than the
# checked ones would. Without optimisation the checks are not made, and the C library warns.
if(NOT VELMORA_SANITIZERS MATCHES "address|thread|memory")
    # A compiler may define it already, at a level of its own.
    add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()
