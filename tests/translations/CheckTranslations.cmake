# Runs lupdate over the program sources against a copy of the committed .ts
# (the committed file is never rewritten) and fails naming, by context and
# source text, each marked text with no Spanish and each Spanish text that
# nothing marks any more.
#   cmake -DSOURCE_DIR=<source tree> -DLUPDATE=<lupdate> -DTS_FILE=<committed .ts>
#         -DWORK_DIR=<scratch folder> -P CheckTranslations.cmake

cmake_minimum_required(VERSION 3.25)

foreach(setting SOURCE_DIR LUPDATE TS_FILE WORK_DIR)
  if(NOT ${setting})
    message(FATAL_ERROR "Give ${setting}: cmake -DSOURCE_DIR=... -DLUPDATE=... -DTS_FILE=... -DWORK_DIR=... "
                        "-P ${CMAKE_CURRENT_LIST_FILE}")
  endif()
endforeach()

# The sources the programs are built from: test code marks texts of its own.
set(sources)
foreach(area platform common shared main activities tools)
  file(GLOB_RECURSE found "${SOURCE_DIR}/${area}/*.h" "${SOURCE_DIR}/${area}/*.cpp")
  list(FILTER found EXCLUDE REGEX "/(tests|testkit)/")
  list(APPEND sources ${found})
endforeach()
if(NOT sources)
  message(FATAL_ERROR "No source files found in ${SOURCE_DIR}")
endif()
list(SORT sources)

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
list(JOIN sources "\n" source_lines)
file(WRITE "${WORK_DIR}/sources.lst" "${source_lines}\n")
set(updated "${WORK_DIR}/dravolin_es.ts")
file(COPY_FILE "${TS_FILE}" "${updated}")

execute_process(
  COMMAND "${LUPDATE}" -silent -locations none "@${WORK_DIR}/sources.lst" -ts "${updated}"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status}):\n${output}${errors}")
endif()
# lupdate warns of a call it cannot read (a text it would miss).
if(NOT "${output}${errors}" STREQUAL "")
  message(FATAL_ERROR "lupdate warned:\n${output}${errors}")
endif()

# The text of an XML element's content, with the entities lupdate writes read back.
function(xml_text text result)
  foreach(pair "&lt;|<" "&gt;|>" "&quot;|\"" "&apos;|'" "&amp;|&")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 entity)
    list(GET pair 1 character)
    string(REPLACE "${entity}" "${character}" text "${text}")
  endforeach()
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

# Takes the next <tag>...</tag> out of the text held in text_variable: sets
# element_variable to it without its closing tag ("" when there is none) and
# leaves in text_variable what follows it. Walked with string(FIND) rather than
# lists: texts may hold ";" and "[".
function(take_element text_variable tag element_variable)
  set(taken "")
  set(remaining "")
  string(FIND "${${text_variable}}" "<${tag}>" start)
  if(start GREATER_EQUAL 0)
    string(SUBSTRING "${${text_variable}}" ${start} -1 remaining)
    string(FIND "${remaining}" "</${tag}>" end)
    string(SUBSTRING "${remaining}" 0 ${end} taken)
    string(SUBSTRING "${remaining}" ${end} -1 remaining)
  endif()
  set(${element_variable} "${taken}" PARENT_SCOPE)
  set(${text_variable} "${remaining}" PARENT_SCOPE)
endfunction()

# The content of the first <tag>...</tag> in text ("" when there is none).
function(element_content text tag result)
  take_element(text ${tag} element)
  string(LENGTH "<${tag}>" open_length)
  string(LENGTH "${element}" length)
  set(content "")
  if(length GREATER open_length)
    string(SUBSTRING "${element}" ${open_length} -1 content)
  endif()
  set(${result} "${content}" PARENT_SCOPE)
endfunction()

file(READ "${updated}" document)
set(missing "")
set(unmarked "")
set(message_count 0)
while(TRUE)
  take_element(document context context)
  if(context STREQUAL "")
    break()
  endif()
  element_content("${context}" name context_name)
  while(TRUE)
    take_element(context message message)
    if(message STREQUAL "")
      break()
    endif()
    math(EXPR message_count "${message_count} + 1")
    element_content("${message}" source source)
    string(REPLACE "\n" "\\n" source "${source}")
    xml_text("${context_name}: \"${source}\"" named)
    if(message MATCHES "<translation type=\"(vanished|obsolete)\"")
      string(APPEND unmarked "  ${named}\n")
    elseif(message MATCHES "<translation type=\"unfinished\"" OR message MATCHES "<translation></translation>"
           OR message MATCHES "<translation/>")
      string(APPEND missing "  ${named}\n")
    endif()
  endwhile()
endwhile()

set(report "")
if(missing)
  string(APPEND report "Marked texts with no Spanish in ${TS_FILE}:\n${missing}")
endif()
if(unmarked)
  string(APPEND report "Texts in ${TS_FILE} that no source marks any more:\n${unmarked}")
endif()
if(report)
  message(FATAL_ERROR "${report}")
endif()
if(message_count EQUAL 0)
  message(FATAL_ERROR "lupdate found no marked text in ${SOURCE_DIR}")
endif()
message(STATUS "${message_count} marked texts, each with its Spanish")
