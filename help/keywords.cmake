# The help's keyword index for the program, made from the help project while the program builds:
#   cmake -DPROJECT_FILE=vorneta.qhp -DOUTPUT=<folder>/help/keywords.h -P keywords.cmake
# The header lists every <keyword name=".." ref=".."/> of the project and the root of the help's
# pages (qthelp://<namespace>/<virtualFolder>/), so that the help viewer finds the page of a
# keyword without reading the built help file. The project is plain XML as help/vorneta.qhp
# writes it: comments, both kinds of quotes and the five named entities are understood; a
# character reference stops the build (write the character itself).

cmake_minimum_required(VERSION 3.25)
if(NOT PROJECT_FILE OR NOT OUTPUT)
  message(FATAL_ERROR "usage: cmake -DPROJECT_FILE=<.qhp> -DOUTPUT=<.h> -P keywords.cmake")
endif()
file(READ "${PROJECT_FILE}" xml)

# Comments out.
while(TRUE)
  string(FIND "${xml}" "<!--" start)
  if(start EQUAL -1)
    break()
  endif()
  string(SUBSTRING "${xml}" ${start} -1 comment)
  string(FIND "${comment}" "-->" end)
  if(end EQUAL -1)
    message(FATAL_ERROR "${PROJECT_FILE}: a comment is not closed")
  endif()
  math(EXPR end "${end} + 3")
  string(SUBSTRING "${xml}" 0 ${start} before)
  string(SUBSTRING "${comment}" ${end} -1 after)
  set(xml "${before}${after}")
endwhile()

# The text of an attribute value as XML reads it, written as a C++ string literal.
function(cpp_literal value out)
  string(REPLACE "\r\n" " " value "${value}")
  string(REGEX REPLACE "[\r\n\t]" " " value "${value}")
  string(REGEX REPLACE "&(lt|gt|amp|quot|apos);" "" plain "${value}")
  if(plain MATCHES "&")
    message(FATAL_ERROR "${PROJECT_FILE}: '${value}': only &lt; &gt; &amp; &quot; &apos; are understood")
  endif()
  string(REPLACE "&lt;" "<" value "${value}")
  string(REPLACE "&gt;" ">" value "${value}")
  string(REPLACE "&quot;" "\"" value "${value}")
  string(REPLACE "&apos;" "'" value "${value}")
  string(REPLACE "&amp;" "&" value "${value}")
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  set(${out} "\"${value}\"" PARENT_SCOPE)
endfunction()

# The text of the one element <tag>..</tag>.
function(element_text tag out)
  string(REGEX MATCH "<${tag}>([^<]*)</${tag}>" found "${xml}")
  string(STRIP "${CMAKE_MATCH_1}" text)
  if(text STREQUAL "")
    message(FATAL_ERROR "${PROJECT_FILE}: no <${tag}>")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

element_text(namespace help_namespace)
element_text(virtualFolder help_folder)
cpp_literal("qthelp://${help_namespace}/${help_folder}/" root)

set(space "[ \t\r\n]")
set(value "(\"[^\"]*\"|'[^']*')")
set(entries "")
set(rest "${xml}")
while(TRUE)
  string(REGEX MATCH "<keyword${space}([^>\"']|\"[^\"]*\"|'[^']*')*>" tag "${rest}")
  if(tag STREQUAL "")
    break()
  endif()
  string(FIND "${rest}" "${tag}" at)
  string(LENGTH "${tag}" length)
  math(EXPR at "${at} + ${length}")
  string(SUBSTRING "${rest}" ${at} -1 rest)

  # The attributes one after another, so that a value that looks like one is not taken for it.
  string(REGEX REPLACE "^<keyword" "" attributes "${tag}")
  set(name "")
  set(ref "")
  while(attributes MATCHES "^${space}+([A-Za-z_:][-A-Za-z0-9_.:]*)${space}*=${space}*${value}")
    set(attribute "${CMAKE_MATCH_1}")
    string(LENGTH "${CMAKE_MATCH_2}" length)
    math(EXPR length "${length} - 2")
    string(SUBSTRING "${CMAKE_MATCH_2}" 1 ${length} text)
    if(attribute STREQUAL "name")
      set(name "${text}")
    elseif(attribute STREQUAL "ref")
      set(ref "${text}")
    endif()
    string(LENGTH "${CMAKE_MATCH_0}" length)
    string(SUBSTRING "${attributes}" ${length} -1 attributes)
  endwhile()
  if(NOT attributes MATCHES "^${space}*/?>$")
    message(FATAL_ERROR "${PROJECT_FILE}: cannot read ${tag}")
  endif()
  if(name STREQUAL "" OR ref STREQUAL "")
    message(FATAL_ERROR "${PROJECT_FILE}: ${tag} needs a name and a ref")
  endif()
  cpp_literal("${name}" name)
  cpp_literal("${ref}" ref)
  string(APPEND entries "    {${name}, ${ref}},\n")
endwhile()
if(entries STREQUAL "")
  message(FATAL_ERROR "${PROJECT_FILE}: no keywords")
endif()

file(WRITE "${OUTPUT}" "\
// The help's keyword index, made by help/keywords.cmake from help/vorneta.qhp while the program
// builds: change those, not this file.
#pragma once

namespace vorneta::helpindex {

// The help's pages are found under this root: qthelp://<namespace>/<virtual folder>/.
inline constexpr char root[] = ${root};

struct Keyword
{
    const char *name;  // as the index lists it
    const char *ref;   // its page, relative to the root, with its anchor if it has one
};

inline constexpr Keyword keywords[] = {
${entries}};

}  // namespace vorneta::helpindex
")
