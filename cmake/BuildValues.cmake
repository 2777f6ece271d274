# Hosts, addresses and keys that belong to a particular build. The defaults use reserved
# .example hosts; the publisher key list is empty by default, so an unconfigured build
# refuses every installer.
set(ZAFO_UPDATE_SERVER   "https://update.zafo.example" CACHE STRING "Base address of the update server")
set(ZAFO_MAKER_SITE      "https://www.zafo.example" CACHE STRING "The maker's web site (the product's home page is its /freeware/zafo/)")
set(ZAFO_FORUM_SITE      "https://forum.zafo.example" CACHE STRING "The support forum (the product's board is its /forum/index.php?board/46-zafo-2023/)")
set(ZAFO_HELP_SITE       "https://help.zafo.example" CACHE STRING "The help site (the viewer adds /hilfe/zafo/)")
set(ZAFO_PLIX_SITE       "https://plixwerk.example" CACHE STRING "The maker's other product")
set(ZAFO_SOCIAL_PAGE     "https://social.zafo.example/zafo" CACHE STRING "The product's social-network page")
set(ZAFO_DONATION_PAGE   "https://donate.zafo.example/zafo" CACHE STRING "The donation page")
set(ZAFO_FEEDBACK_ADDRESS "feedback@zafo.example" CACHE STRING "Address of the feedback e-mail")
set(ZAFO_COMPANY_NAME    "Zafo Software" CACHE STRING "The maker's company name")
set(ZAFO_FILE_DESCRIPTION "Zafo. 2024 - Mehrwertsteuerrechner" CACHE STRING "The program's file description")
set(ZAFO_PUBLISHER_NAME  "Zafo Software" CACHE STRING "Publisher named in the installer signature's trusted comment")
# The publisher's minisign public keys (base64, the second line of a minisign .pub file),
# a CMake list: a signature by any of them counts. To rotate a key, ship a build that lists
# the new key beside the old one, sign the next installers with the new key, and drop the
# old key from a later build.
# The single key of earlier builds became the list above; a build configured the old way
# would silently carry no key at all.
if(DEFINED ZAFO_PUBLISHER_KEY)
  message(FATAL_ERROR "ZAFO_PUBLISHER_KEY is no longer read: the publisher keys are the list "
          "ZAFO_PUBLISHER_KEYS (minisign public keys separated by ;). Configure with "
          "-DZAFO_PUBLISHER_KEYS=<key> and drop the old value with -UZAFO_PUBLISHER_KEY.")
endif()
set(ZAFO_PUBLISHER_KEYS  "" CACHE STRING "minisign public keys (base64, separated by ;) of the installer publisher; empty refuses every installer")
# The about window's credits.
set(ZAFO_MAKER_ADDRESS   "Erika und Max Mustermann|Musterstraße 1|12345 Musterstadt||Tel. 01234 567890 – kein Telefonsupport" CACHE STRING "The maker's address block in the about window, lines separated by |")
set(ZAFO_MAKER_MAIL      "info@zafo.example" CACHE STRING "The maker's e-mail address")
set(ZAFO_RIGHTS_NOTICE   "© 2024 Zafo Software. Alle Rechte vorbehalten." CACHE STRING "The maker's rights notice in the about window")
set(ZAFO_PLUGIN_VENDOR_SITE "https://www.qt.io" CACHE STRING "Web address of the vendor of the outside library named in the about window")
set(ZAFO_SOUND_SITE_HOST "pixabay.com" CACHE STRING "Host of the sound-effect site credited in the about window")
set(ZAFO_ICON_SET_REPOSITORY "https://github.com/iconic/open-iconic" CACHE STRING "Public source repository of the icon set")
