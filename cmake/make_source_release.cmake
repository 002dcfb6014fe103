# Writes the source release of the commit checked out in SOURCE_DIR:
# OUT_DIR/argcalc-VERSION.tar.gz and OUT_DIR/SHA256SUMS. Run by the `dist`
# target (cmake --workflow --preset dist) as
#   cmake -DSOURCE_DIR=... -DOUT_DIR=... -DVERSION=... -P make_source_release.cmake
#
# The tarball holds the commit's tracked files, not the working tree's, so
# that its bytes are a function of the commit alone: whoever makes it, on
# whatever machine, under whatever umask, gets the same file. Uncommitted
# changes are left out, with a warning. Every entry is under
# argcalc-VERSION/, in name order, owned by 0:0, dated at the commit's time
# and 0644 or 0755; gzip writes no name or time. The file SOURCE_DATE_EPOCH
# beside the sources records that time for a package build that has no git.

foreach(var SOURCE_DIR OUT_DIR VERSION)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "make_source_release.cmake needs -D${var}=...")
  endif()
endforeach()

find_program(GIT git)
find_program(TAR NAMES gtar tar)
find_program(GZIP gzip)
if(NOT GIT)
  message(FATAL_ERROR "A source release is made from a git clone of argcalc, with git: none found")
endif()
if(NOT TAR OR NOT GZIP)
  message(FATAL_ERROR "A source release needs GNU tar and gzip")
endif()
execute_process(COMMAND ${TAR} --version OUTPUT_VARIABLE tar_version ERROR_QUIET)
if(NOT tar_version MATCHES "GNU tar")
  message(FATAL_ERROR "${TAR} is not GNU tar, whose options make the archive's bytes fixed")
endif()

# Runs git in the sources; the output, stripped, into `out`.
function(git out)
  execute_process(COMMAND ${GIT} ${ARGN} WORKING_DIRECTORY ${SOURCE_DIR}
                  OUTPUT_VARIABLE text OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE status ERROR_VARIABLE error)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "git ${ARGN}: ${error}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The sources must be argcalc's own checkout: inside an unpacked tarball that
# lies in some other repository, git would see that repository's commit.
execute_process(COMMAND ${GIT} rev-parse --show-toplevel WORKING_DIRECTORY ${SOURCE_DIR}
                OUTPUT_VARIABLE toplevel OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE status ERROR_QUIET)
file(REAL_PATH "${SOURCE_DIR}" source_real)
if(status EQUAL 0)
  file(REAL_PATH "${toplevel}" toplevel)
endif()
if(NOT status EQUAL 0 OR NOT toplevel STREQUAL source_real)
  message(FATAL_ERROR "${SOURCE_DIR} is not a git clone of argcalc: a source release is made "
                      "from one (an unpacked release has its tarball already)")
endif()

git(commit rev-parse --verify HEAD^{commit})
git(epoch log -1 --format=%ct ${commit})
git(changes status --porcelain --untracked-files=no)
if(NOT changes STREQUAL "")
  message(WARNING "Uncommitted changes are not in the source release, which holds commit "
                  "${commit} as it is:\n${changes}")
endif()

set(name argcalc-${VERSION})
set(work ${OUT_DIR}/source-release.tmp)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work}/${name})

# The commit's files, as git stores them (no line-end conversion a user's
# settings could ask for); the modes are normalised below.
execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} -c core.autocrlf=false archive --format=tar ${commit}
                COMMAND ${TAR} --extract --no-same-owner --directory=${work}/${name}
                COMMAND_ERROR_IS_FATAL ANY)

# git archive would leave out what a .gitattributes marks export-ignore: the
# release holds every tracked file.
git(tracked -c core.quotePath=false ls-tree -r --name-only ${commit})
file(GLOB_RECURSE extracted LIST_DIRECTORIES false RELATIVE ${work}/${name} ${work}/${name}/*)
string(REPLACE "\n" ";" tracked "${tracked}")
list(SORT tracked)
list(SORT extracted)
if(NOT tracked STREQUAL extracted)
  message(FATAL_ERROR "git archive did not give exactly the tracked files of ${commit} "
                      "(does a .gitattributes mark some export-ignore?)")
endif()
if(EXISTS ${work}/${name}/SOURCE_DATE_EPOCH)
  message(FATAL_ERROR "SOURCE_DATE_EPOCH is made for the release: it must not be tracked")
endif()
file(WRITE ${work}/${name}/SOURCE_DATE_EPOCH "${epoch}\n")

set(tarball ${OUT_DIR}/${name}.tar.gz)
# GNU tar's own format (no pax header with atime or ctime), name order within
# each folder in the C locale, and u=rwX,go=rX: 0755 for folders and
# executables, 0644 for the rest, whatever the umask under which the files
# were written.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C
          ${TAR} --create --format=gnu --sort=name --owner=0 --group=0 --numeric-owner
          --mtime=@${epoch} --mode=u=rwX,go=rX --directory=${work} ${name}
  COMMAND ${GZIP} -9n
  OUTPUT_FILE ${tarball}.tmp
  COMMAND_ERROR_IS_FATAL ANY)
file(RENAME ${tarball}.tmp ${tarball})
file(REMOVE_RECURSE ${work})

file(SHA256 ${tarball} sum)
file(WRITE ${OUT_DIR}/SHA256SUMS "${sum}  ${name}.tar.gz\n")
message(STATUS "Source release of ${commit}: ${tarball}\n   sha256 ${sum}")
